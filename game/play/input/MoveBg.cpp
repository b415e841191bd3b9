/*
 * Shifts a background layer by a fraction of the camera's travel. Two reference points, the
 * layer's and the camera's, are taken when the loading overlay of the layer's scene closes, and
 * lateUpdate does nothing until then. The position is computed afresh from these points each
 * frame, so errors do not add up.
 */
#include "game/play/input/MoveBg.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/framework/shell/SceneProperty.h"

namespace tt {

namespace {
eng::ComponentRegistration<MoveBg> registration("MoveBg");
}

void MoveBg::start() {
    // The ratio in floating point: whole-number division would flatten every screen to 1 or 2.
    const int height = eng::Screen::height();
    // On a 4:3 screen the factor is 1.333 / 1.778 = 0.75, so a speed of 0.2 becomes 0.15.
    if (height > 0)
        moveSpeed *=
            (static_cast<float>(eng::Screen::width()) / static_cast<float>(height)) / kReferenceAspect;
    nameType = MyGlobal::Instance()->ActiveScene_Enum;
    MyEvent* hub = MyEvent::Instance();
    subscriptions_ += hub->CloseLoading.subscribe(this, [this](SceneNameType scene) {
        if (scene != nameType) return;
        eng::Camera* cam = SceneProperty::Instance()->MainCam();
        if (!cam) return;
        const eng::Vector3 own = transform()->position();
        const eng::Vector3 camPos = cam->transform()->position();
        startPos_World = {own.x, own.y};
        camStartPos_World = {camPos.x, camPos.y};
        isInit = true;
    });
    // Stops the layer when its own scene is the last one; the next CloseLoading for that scene
    // takes new reference points.
    subscriptions_ += hub->GetMyData.subscribe(this, [this] {
        if (DontDestory::Instance()->lastSceneName == nameType) isInit = false;
    });
}

void MoveBg::lateUpdate() {
    if (!isInit) return;
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (!cam) return;
    const eng::Vector3 camPos = cam->transform()->position();
    eng::Vector3 p = transform()->position();
    // With speed 0.2, a camera that went from 0 to 5 puts a layer that started at 1 at 1 + 0.2 *
    // (0 - 5) = 0.
    p.x = startPos_World.x + moveSpeed * (camStartPos_World.x - camPos.x);
    if (!justX) p.y = startPos_World.y + moveSpeed * (camStartPos_World.y - camPos.y);
    transform()->setPosition(p);
}

}  // namespace tt
