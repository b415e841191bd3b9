/*
 * Widens the markers of a narrow room once, in start, and then hands the room's rubber band to the
 * shared pan whenever the room is enabled.
 */
#include "game/play/input/FitLeftRightPoint.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/framework/shell/DontDestory.h"
#include "game/play/input/MoveCam.h"

namespace tt {

namespace {
eng::ComponentRegistration<FitLeftRightPoint> registration("FitLeftRightPoint");
}

void FitLeftRightPoint::start() {
    eng::Transform* left = transform()->find("Left");
    eng::Transform* right = transform()->find("Right");
    if (!left || !right) {
        eng::Log::error("FitLeftRightPoint: '" + gameObject()->name() + "' lacks a 'Left' or 'Right' marker");
    } else {
        const float h = DontDestory::HalfScreenWidth_World();
        // With a half width of 9 and the right marker at 7, the markers go to -9 and 9. The left
        // marker is not tested itself.
        if (right->position().x < h) {
            left->setPosition({-h, left->position().y, 0});
            right->setPosition({h, right->position().y, 0});
            camSmothDis = kNarrowSmothDis;
        }
    }
    isInit = true;
    MoveCam::Instance()->smothDis = camSmothDis;
}

void FitLeftRightPoint::onEnable() {
    // Before start has settled camSmothDis there is nothing final to hand over; start passes it on
    // itself.
    if (isInit) MoveCam::Instance()->smothDis = camSmothDis;
}

void FitLeftRightPoint::onDisable() {
    if (MoveCam* pan = MoveCam::Existing()) pan->smothDis = 1;
}

}  // namespace tt
