/*
 * Reads a picture's declared size from its raw header bytes, and only then lets SDL_image decode
 * it into tightly packed RGBA rows. decode goes through probe, withinLimits, the load, and
 * withinLimits again on the real surface. Bytes that neither header parser recognises never reach
 * SDL_image, whatever other formats it supports. Nothing is kept between calls.
 */
#include "engine/services/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"

namespace eng {
namespace {

// The caller must ensure that at + 4 <= b.size(). Going through unsigned char stops a byte of 0x80
// or more from sign-extending; 00 00 01 02 gives 258.
std::uint32_t bigEndian32(std::string_view b, std::size_t at) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

unsigned byteAt(std::string_view b, std::size_t at) {
    return static_cast<unsigned char>(b[at]);
}

std::optional<ImageSize> probePng(std::string_view b) {
    static constexpr char signature[] = "\x89PNG\r\n\x1a\n";
    // 24 bytes cover the signature (8), the chunk's length and type (4 each), and the width and
    // height (4 each).
    if (b.size() < 24 || b.substr(0, 8) != std::string_view(signature, 8)) return std::nullopt;
    if (b.substr(12, 4) != "IHDR") return std::nullopt;
    const std::uint32_t w = bigEndian32(b, 16);
    const std::uint32_t h = bigEndian32(b, 20);
    // The upper bound keeps both casts to int positive.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
    return ImageSize{static_cast<int>(w), static_cast<int>(h)};
}

// Walks the JPEG markers to the first start-of-frame, which carries the picture's size.
std::optional<ImageSize> probeJpeg(std::string_view b) {
    if (b.size() < 4 || byteAt(b, 0) != 0xFF || byteAt(b, 1) != 0xD8) return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (byteAt(b, at) != 0xFF) return std::nullopt;
        const unsigned marker = byteAt(b, at + 1);
        if (marker == 0xFF) {  // fill byte
            // Steps one byte only, since the next 0xFF may be the one that starts the marker.
            ++at;
            continue;
        }
        // These markers stand alone, with no length field to skip by.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const std::size_t length = (byteAt(b, at + 2) << 8) | byteAt(b, at + 3);
        // The length counts its own two bytes, so a smaller value is malformed.
        if (length < 2) return std::nullopt;
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (at + 9 > b.size()) return std::nullopt;
            // Height comes before width, after the marker, the length and one precision byte; 04
            // 38 gives 1080.
            const int h = static_cast<int>((byteAt(b, at + 5) << 8) | byteAt(b, at + 6));
            const int w = static_cast<int>((byteAt(b, at + 7) << 8) | byteAt(b, at + 8));
            if (w == 0 || h == 0) return std::nullopt;
            return ImageSize{w, h};
        }
        // The length leaves out the two marker bytes: a segment at 2 with length 16 puts the next
        // marker at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageSize> ImageDecoder::probe(std::string_view bytes) {
    if (auto png = probePng(bytes)) return png;
    return probeJpeg(bytes);
}

bool ImageDecoder::withinLimits(ImageSize size, Limits limits) {
    if (size.width <= 0 || size.height <= 0) return false;
    if (size.width > limits.maxSide || size.height > limits.maxSide) return false;
    // Multiplied in 64 bits so that large sides cannot overflow. With the defaults 8192 x 2048
    // just passes and 8192 x 2049 does not.
    return static_cast<std::int64_t>(size.width) * size.height <= limits.maxPixels;
}

std::optional<Image> ImageDecoder::decode(std::string_view bytes, Limits limits) {
    // SDL_RWFromConstMem takes its size as an int.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
    const std::optional<ImageSize> declared = probe(bytes);
    if (!declared) return std::nullopt;
    if (!withinLimits(*declared, limits)) {
        Log::warning("image: refused a picture of " + std::to_string(declared->width) + " x " +
                     std::to_string(declared->height) + " pixels (over the size limit)");
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    // The 1 makes SDL_image close `rw`, on failure too.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return std::nullopt;
    // The header may lie about the size; what was decoded is checked again.
    if (!withinLimits({loaded->w, loaded->h}, limits)) {
        SDL_FreeSurface(loaded);
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    // A surface's pitch may exceed this because of padding, so rows are copied one at a time.
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    image.pixels.resize(row * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(
            image.pixels.data() + row * static_cast<std::size_t>(y),
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch, row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    if (!image.valid()) return std::nullopt;
    return image;
}

}  // namespace eng
