/*
 * Uses one number both as the time left and as the image's alpha, lowering it each frame until the
 * object is destroyed.
 */
#include "game/tools/kit/LoadingPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace tt::kit {

namespace {
eng::ComponentRegistration<LoadingPanel> registration("LoadingPanel");
}

void LoadingPanel::awake() {
    image = gameObject()->getComponent<eng::UIImage>();
    if (!image) eng::Log::warning("LoadingPanel on '" + gameObject()->name() + "': no image to fade");
}

void LoadingPanel::update() {
    if (value > 0.0f) value -= eng::Engine::current().time().deltaTime();
    // Without an image the countdown still runs, so the object is removed either way.
    if (auto* img = image.get()) img->setColor(eng::Color(1.0f, 1.0f, 1.0f, value));
    if (value <= 0.0f) eng::destroy(gameObject());
}

}  // namespace tt::kit
