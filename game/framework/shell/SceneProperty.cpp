/*
 * Measures half the screen in world units on request and caches it against the screen pixels and
 * camera size it was taken for. Both getters follow the same path: fetch the camera, drop stale
 * values, then measure if nothing is kept. Width and height are measured separately, each when
 * first asked for.
 */
#include "game/framework/shell/SceneProperty.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace tt {

namespace {
eng::ComponentRegistration<SceneProperty> registration("SceneProperty");
}

eng::Camera* SceneProperty::MainCam() {
    // Without a provider an empty handle stays empty and the caller gets null.
    if (!_mainCam && SetMainCam_Func) _mainCam = SetMainCam_Func();
    return _mainCam.get();
}

void SceneProperty::forgetStaleHalfSizes(const eng::Camera& cam) {
    if (eng::Screen::width() == measuredWidth_ && eng::Screen::height() == measuredHeight_ &&
        cam.orthographicSize() == measuredSize_)
        return;
    measuredWidth_ = eng::Screen::width();
    measuredHeight_ = eng::Screen::height();
    measuredSize_ = cam.orthographicSize();
    // Zero means not measured. Both are cleared together because they share one set of recorded
    // sizes.
    halfScreenWidth_World = 0;
    halfScreenHeight_World = 0;
}

float SceneProperty::HalfScreenWidth_World() {
    eng::Camera* cam = MainCam();
    if (cam) forgetStaleHalfSizes(*cam);
    if (halfScreenWidth_World <= 0 && cam) {
        // Viewport (0, 0) is the lower-left corner: a camera at x 2 with that corner at x -7 gives
        // a half width of 9.
        const eng::Vector3 corner = cam->viewportToWorldPoint({0, 0, 0});
        halfScreenWidth_World = cam->transform()->position().x - corner.x;
    }
    // Without a camera the last kept value comes back, or 0 if none is kept.
    return halfScreenWidth_World;
}

float SceneProperty::HalfScreenHeight_World() {
    eng::Camera* cam = MainCam();
    if (cam) forgetStaleHalfSizes(*cam);
    if (halfScreenHeight_World <= 0 && cam) {
        const eng::Vector3 corner = cam->viewportToWorldPoint({0, 0, 0});
        halfScreenHeight_World = cam->transform()->position().y - corner.y;
    }
    return halfScreenHeight_World;
}

}  // namespace tt
