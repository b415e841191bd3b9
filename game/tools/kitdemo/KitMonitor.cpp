/*
 * Redirects a camera into a render texture at awake and shows that texture on one sprite; Snap
 * puts a captured still on another. awake has to find a camera first, because Snap hands the
 * texture made there to the photo helper.
 */
#include "game/tools/kitdemo/KitMonitor.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "game/tools/kit/TakePhoto.h"

namespace tt::kitdemo {

namespace {
eng::ComponentRegistration<KitMonitor> registration =
    eng::ComponentRegistration<KitMonitor>("KitMonitor").method("Snap", &KitMonitor::Snap);
}

void KitMonitor::awake() {
    eng::Camera* cam = camera.get();
    if (!cam) {
        eng::Log::error("KitMonitor on '" + gameObject()->name() + "': no camera; the monitor stays dark");
        return;
    }
    // The clamp keeps each side between 16 and 1024, so a width of 0 gives 16 and 5000 gives 1024.
    target_ = eng::RenderTexture::create(std::clamp(width, 16, 1024), std::clamp(height, 16, 1024));
    cam->setTargetTexture(target_);
    const eng::Rect whole{0, 0, static_cast<float>(target_->width()), static_cast<float>(target_->height())};
    if (auto* s = screen.get()) s->setSprite(eng::Sprite::create(target_, whole));
}

void KitMonitor::Snap() {
    kit::TakePhoto photo;
    photo.renderTexture = target_;
    auto sprite = photo.GetPhoto();
    // Without a still, the previous sprite and pixel count stay in place.
    if (!sprite) return;
    const eng::Texture& t = *sprite->texture();
    // Pixel (0, 0) is taken as the background colour, and the loop counts the pixels that differ
    // from it.
    const eng::Color32 corner = t.getPixel32(0, 0);
    shown_ = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (!(t.getPixel32(x, y) == corner)) ++shown_;
    if (auto* s = still.get()) s->setSprite(sprite);
    eng::Log::info("kit monitor still: " + std::to_string(t.width()) + "x" + std::to_string(t.height()) +
                   ", " + std::to_string(shown_) + " pixels not background");
}

}  // namespace tt::kitdemo
