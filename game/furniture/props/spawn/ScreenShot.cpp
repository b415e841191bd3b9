/*
 * Renders a camera into a render texture, copies the pixels into a new texture and makes them
 * opaque. Bad sizes are refused before the camera is touched, so a null result leaves its target
 * as it was.
 */
#include "game/furniture/props/spawn/ScreenShot.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"

namespace tt {

namespace {
eng::ComponentRegistration<ScreenShot> registration("ScreenShot");
}  // namespace

std::shared_ptr<eng::Texture> ScreenShot::CaptureCamera(eng::Camera* camera, const eng::Rect& rect) const {
    // The casts drop the fraction, so a width of 0.5 becomes 0 and is refused below; 4096 still
    // passes and 4097 does not.
    const int width = static_cast<int>(rect.width);
    const int height = static_cast<int>(rect.height);
    if (!camera || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        eng::Log::warning("ScreenShot: " + std::string(camera ? "a picture of " : "no camera; ") +
                          std::to_string(width) + " x " + std::to_string(height) + " pixels is not taken");
        return nullptr;
    }
    auto target = eng::RenderTexture::create(width, height);
    camera->setTargetTexture(target);
    camera->render();
    auto picture = eng::Texture::create(width, height);
    picture->readPixels(*target, rect, 0, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            eng::Color32 c = picture->getPixel32(x, y);
            c.a = 255;
            picture->setPixel32(x, y, c);
        }
    // Comes after the loop so that the applied pixels include the alpha changes.
    picture->apply();
    // The target ends up null whatever it was before; a caller that had its own must set it again,
    // as TakePicture does.
    camera->setTargetTexture(nullptr);
    return picture;
}

}  // namespace tt
