/*
 * Turns RGBA pictures into PNG bytes and back, in memory and on disk. Encoding wraps the pixels in
 * an SDL surface and has SDL_image write it through a custom stream that appends to a string.
 * Saving encodes first and touches the disk only when there are bytes to write; loading reads the
 * file and passes its bytes to the same decoder as in-memory pictures.
 */
#include "engine/render/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "engine/services/ImageDecoder.h"

namespace eng {
namespace {

// An SDL write stream that appends to a string, so PNGs can be encoded in memory.
struct StringSink {
    std::string* out;
};

Sint64 sinkSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<StringSink*>(rw->hidden.unknown.data1)->out->size());
}
// The write position stays at the end of the string, so a seek succeeds only when it would leave
// it there: with 100 bytes written, seeking to 100 from the start returns 100, and seeking to 8
// returns -1.
Sint64 sinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    // The encoder only asks where it is; appending is all it needs.
    const Sint64 size = sinkSize(rw);
    if (whence == RW_SEEK_END && offset == 0) return size;
    if (whence == RW_SEEK_CUR && offset == 0) return size;
    if (whence == RW_SEEK_SET && offset == size) return size;
    return -1;
}
size_t sinkRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
size_t sinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* sink = static_cast<StringSink*>(rw->hidden.unknown.data1);
    sink->out->append(static_cast<const char*>(data), size * count);
    // SDL counts written objects here, not bytes.
    return count;
}
// Frees only the stream; the sink and its string belong to encode.
int sinkClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

std::string Png::encode(const Image& image) {
    std::string out;
    if (!image.valid()) return out;
    // The surface borrows the pixels without copying them, so the image must stay alive until the
    // surface is freed.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::error(std::string("png: cannot wrap the picture: ") + SDL_GetError());
        return out;
    }
    StringSink sink{&out};
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(surface);
        return out;
    }
    rw->size = sinkSize;
    rw->seek = sinkSeek;
    rw->read = sinkRead;
    rw->write = sinkWrite;
    rw->close = sinkClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &sink;
    // The last argument makes SDL_image close the stream, which frees it through sinkClose.
    const int rc = IMG_SavePNG_RW(surface, rw, 1);
    SDL_FreeSurface(surface);
    if (rc != 0) {
        Log::error(std::string("png: encoding failed: ") + IMG_GetError());
        // Bytes written before the failure are dropped, since callers take an empty string as
        // failure.
        out.clear();
    }
    return out;
}

std::optional<Image> Png::decode(std::string_view bytes) {
    return ImageDecoder::decode(bytes);
}

bool Png::save(const Image& image, const std::filesystem::path& file) {
    const std::string bytes = encode(image);
    if (bytes.empty()) return false;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Written beside the target and renamed, so a failed write never leaves half a picture.
    const std::filesystem::path temp = file.string() + ".part";
    {
        // The inner scope closes the file before it is renamed.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            Log::error("png: cannot write '" + file.string() + "'");
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            Log::error("png: write failed for '" + file.string() + "'");
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        Log::error("png: cannot replace '" + file.string() + "': " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::optional<Image> Png::load(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = Files::read(file, true);
    if (!bytes) return std::nullopt;
    return decode(*bytes);
}

}  // namespace eng
