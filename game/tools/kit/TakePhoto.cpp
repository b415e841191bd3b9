/*
 * Copies a render texture's pixels into a new texture and wraps that in a sprite, making a
 * separate copy on every call.
 */
#include "game/tools/kit/TakePhoto.h"

#include "engine/core/Log.h"

namespace tt::kit {

std::shared_ptr<eng::Sprite> TakePhoto::GetPhoto() const {
    // An empty size is refused like a null texture, because the copy is created at exactly that
    // size.
    if (!renderTexture || renderTexture->width() <= 0 || renderTexture->height() <= 0) {
        eng::Log::error("TakePhoto: no render texture to read; no photo taken");
        return nullptr;
    }
    const int w = renderTexture->width();
    const int h = renderTexture->height();
    auto copy = eng::Texture::create(w, h);
    const eng::Rect whole{0, 0, static_cast<float>(w), static_cast<float>(h)};
    copy->readPixels(*renderTexture, whole, 0, 0);
    copy->apply();
    return eng::Sprite::create(copy, whole, eng::Vector2(0.5f, 0.5f));
}

}  // namespace tt::kit
