#include "game/framework/shell/SceneProperty.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace tt {

namespace {
eng::ComponentRegistration<SceneProperty> registration("SceneProperty");
}

eng::Camera* SceneProperty::MainCam() {
    if (!_mainCam && SetMainCam_Func) _mainCam = SetMainCam_Func();
    return _mainCam.get();
}

float SceneProperty::HalfScreenWidth_World() {
    if (halfScreenWidth_World <= 0) {
        if (eng::Camera* cam = MainCam()) {
            const eng::Vector3 corner = cam->viewportToWorldPoint({0, 0, 0});
            halfScreenWidth_World = cam->transform()->position().x - corner.x;
        }
    }
    return halfScreenWidth_World;
}

float SceneProperty::HalfScreenHeight_World() {
    if (halfScreenHeight_World <= 0) {
        if (eng::Camera* cam = MainCam()) {
            const eng::Vector3 corner = cam->viewportToWorldPoint({0, 0, 0});
            halfScreenHeight_World = cam->transform()->position().y - corner.y;
        }
    }
    return halfScreenHeight_World;
}

}  // namespace tt
