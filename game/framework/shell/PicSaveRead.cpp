#include "game/framework/shell/PicSaveRead.h"

#include <filesystem>
#include <system_error>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/services/FileUrl.h"
#include "engine/services/Files.h"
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
    if (png.empty()) {
        eng::Log::error("PicSaveRead: the picture could not be encoded; '" + path + "' not saved");
        return false;
    }
    return eng::Files::writeAtomic(path, png);
}

void PicSaveRead::ReadPic(std::shared_ptr<eng::Texture> texture, const std::string& path,
                          ReadFinished readFinished) {
    startTask(Load(std::move(texture), path, std::move(readFinished)));
}

eng::Task PicSaveRead::Load(std::shared_ptr<eng::Texture> texture, std::string path,
                            ReadFinished readFinished) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        if (readFinished) readFinished(texture);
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
