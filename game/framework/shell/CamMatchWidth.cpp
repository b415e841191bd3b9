/*
 * Enlarges an orthographic camera's view on screens narrower than the design shape, so the design
 * width stays visible. The camera's size is taken once in awake, and update fits again whenever
 * the screen size changes.
 */
#include "game/framework/shell/CamMatchWidth.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace tt {

namespace {
eng::ComponentRegistration<CamMatchWidth> registration("CamMatchWidth");
}

void CamMatchWidth::reflect(eng::FieldTable<CamMatchWidth>& t) {
    t.field("width", &CamMatchWidth::width)
        .field("height", &CamMatchWidth::height)
        .field("isExpand", &CamMatchWidth::isExpand);
}

void CamMatchWidth::awake() {
    auto* cam = gameObject()->getComponent<eng::Camera>();
    if (!cam) {
        eng::Log::error("CamMatchWidth '" + gameObject()->path() + "': the object has no camera");
        return;
    }
    // Written as a negation so that a NaN size is refused too.
    if (!(width > 0 && height > 0)) {
        eng::Log::error("CamMatchWidth '" + gameObject()->path() + "': the design size must be positive");
        return;
    }
    // Every fit starts from this size, not from the camera's current one, or repeated resizes
    // would multiply up.
    baseSize_ = cam->orthographicSize();
    fit();
}

void CamMatchWidth::update() {
    if (baseSize_ > 0 && (eng::Screen::width() != fittedWidth_ || eng::Screen::height() != fittedHeight_))
        fit();
}

void CamMatchWidth::fit() {
    auto* cam = gameObject()->getComponent<eng::Camera>();
    if (!cam) return;
    fittedWidth_ = eng::Screen::width();
    fittedHeight_ = eng::Screen::height();
    const float design = width / height;
    const float screen = static_cast<float>(fittedWidth_) / static_cast<float>(fittedHeight_);
    float size = baseSize_;
    // A 2:1 design on a square screen turns size 5 into 10: the visible width follows size times
    // aspect, and 5 x 2 equals 10 x 1.
    if (isExpand && screen < design) size *= design / screen;
    cam->setOrthographicSize(size);
}

}  // namespace tt
