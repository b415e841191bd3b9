/*
 * Copies a render texture into a PNG file and loads picture files back into textures. Saving
 * finishes within the call. Reading runs as a task that checks in order whether the file exists,
 * what size its header claims and whether the load succeeded, so a file is not decoded before its
 * size has been compared with renderTexture.
 */
#include "game/framework/shell/PicSaveRead.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/services/FileUrl.h"
#include "engine/services/Files.h"
#include "engine/services/ImageDecoder.h"
#include "engine/services/Web.h"
#include "engine/services/WebRequestWait.h"

namespace tt {

namespace {
eng::ComponentRegistration<PicSaveRead> registration("PicSaveRead");
}

void PicSaveRead::reflect(eng::FieldTable<PicSaveRead>& t) {
    t.field("renderTexture", &PicSaveRead::renderTexture).field("renderCamera", &PicSaveRead::renderCamera);
}

bool PicSaveRead::SavePic(const std::string& path) {
    const eng::RenderTexture* source = renderTexture.get();
    if (!source || source->width() <= 0 || source->height() <= 0) {
        eng::Log::error("PicSaveRead: no render texture to take the picture from; '" + path + "' not saved");
        return false;
    }
    if (eng::Camera* camera = renderCamera.get()) {
        // The camera must draw into the very texture that is copied below. If it does not, the
        // error is logged and the save goes on with what the texture already holds.
        if (camera->targetTexture() == renderTexture)
            camera->render();
        else
            eng::Log::error("PicSaveRead: the picture camera draws into another texture; not drawn");
    }
    eng::Texture picture(source->width(), source->height());
    picture.readPixels(
        *source, eng::Rect(0, 0, static_cast<float>(source->width()), static_cast<float>(source->height())),
        0, 0);
    const std::string png = picture.encodeToPNG();
    // Checked before the write, so a failed encoding leaves the older file untouched.
    if (png.empty()) {
        eng::Log::error("PicSaveRead: the picture could not be encoded; '" + path + "' not saved");
        return false;
    }
    return eng::Files::writeAtomic(path, png);
}

// The app only ever writes pictures of its render texture's size; one that says it is larger was
// not written by the app, and decoding it could take the memory of a much larger picture. The
// header alone tells.
std::string PicSaveRead::OversizeReason(const std::string& path) const {
    const eng::RenderTexture* target = renderTexture.get();
    // Without a render texture there is no size to compare with, so nothing is refused.
    if (!target) return {};
    std::ifstream in(path, std::ios::binary);
    std::string head(kHeaderBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than kHeaderBytes is cut to the bytes really read, so the probe does not see
    // the zero padding; a file that cannot be opened leaves the head empty.
    head.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    const std::optional<eng::ImageSize> size = eng::ImageDecoder::probe(head);
    // One side too large is enough: for a 512 x 512 target, 513 x 100 is refused and 512 x 512
    // passes. An unrecognised header is not refused here; the load in Load then decides.
    if (!size || (size->width <= target->width() && size->height <= target->height())) return {};
    return "says it is " + std::to_string(size->width) + " x " + std::to_string(size->height) +
           " pixels, larger than the " + std::to_string(target->width()) + " x " +
           std::to_string(target->height()) + " the app writes";
}

void PicSaveRead::ReadPic(std::shared_ptr<eng::Texture> texture, const std::string& path,
                          ReadFinished readFinished) {
    startTask(Load(std::move(texture), path, std::move(readFinished)));
}

// The parameters are taken by value because the task goes on after ReadPic has returned, when a
// reference to the caller's path could dangle.
eng::Task PicSaveRead::Load(std::shared_ptr<eng::Texture> texture, std::string path,
                            ReadFinished readFinished) {
    std::error_code ec;
    // With the error code, a failed query does not throw; it counts as a missing file and hands
    // back the caller's texture.
    if (!std::filesystem::exists(path, ec)) {
        if (readFinished) readFinished(texture);
        co_return;
    }
    if (const std::string refusal = OversizeReason(path); !refusal.empty()) {
        eng::Log::error("PicSaveRead: the picture '" + path + "' " + refusal +
                        "; the thumbnail keeps its picture");
        co_return;
    }
    eng::WebRequest request = eng::Web::get().getTexture(eng::FileUrl::make(path));
    co_await eng::untilDone(request);
    const eng::WebResult& result = request.result();
    if (!result.ok()) {
        eng::Log::error("PicSaveRead: the picture '" + path + "' cannot be read (" + result.message +
                        "); the thumbnail keeps its picture");
        co_return;
    }
    std::shared_ptr<eng::Texture> loaded = eng::Texture::fromImage(result.image);
    loaded->setResourcePath(path);
    if (readFinished) readFinished(loaded);
}

}  // namespace tt
