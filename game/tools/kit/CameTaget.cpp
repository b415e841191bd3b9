/*
 * Follows a target along x, taking y and z from the offset and the starting height instead of from
 * the target.
 */
#include "game/tools/kit/CameTaget.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tt::kit {

namespace {
eng::ComponentRegistration<CameTaget> registration("CameTaget");
}

void CameTaget::awake() {
    baseY_ = transform()->position().y;
}

void CameTaget::update() {
    eng::Transform* target = Target.get();
    if (!target) {
        if (!warned_) eng::Log::warning("CameTaget on '" + gameObject()->name() + "': no target to follow");
        // Set once and not cleared in this class, so a missing target is logged once, not each
        // frame.
        warned_ = true;
        return;
    }
    eng::Vector3 p(target->position().x + offset.x, baseY_ + offset.y, offset.z);
    // At a limit the offset's y and z are dropped too: a sum of 90 in x gives (89.35, 0, -10).
    if (p.x <= kMinX)
        p = eng::Vector3(kMinX, 0.0f, -10.0f);
    else if (p.x >= kMaxX)
        p = eng::Vector3(kMaxX, 0.0f, -10.0f);
    transform()->setPosition(p);
}

}  // namespace tt::kit
