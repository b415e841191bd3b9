/*
 * Forwards goods to another vessel in the same call that received them. HowDoInVessel first asks
 * TargetUsable, then works out the resting point, takes the goods out of this vessel and puts it
 * into the target.
 */
#include "game/furniture/props/vessels/EndToTargetVessel.h"

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/play/goods/Goods.h"
#include "game/play/goods/HitSth.h"

namespace tt {

namespace {
eng::ComponentRegistration<EndToTargetVessel> registration("EndToTargetVessel");
}  // namespace

void EndToTargetVessel::reflect(eng::FieldTable<EndToTargetVessel>& t) {
    reflectVessel(t);
    t.field("targetVessel", &EndToTargetVessel::targetVessel);
}

// Follows the chain of chutes until it meets an ordinary vessel. Chutes A to B to a box give true;
// A to B to A, or a chain ending in an empty target, gives false. Remembering each vessel visited
// also stops loops that do not include this one.
bool EndToTargetVessel::TargetUsable() const {
    std::vector<const Vessel*> seen{this};
    const Vessel* next = targetVessel.get();
    while (next) {
        for (const Vessel* v : seen)
            if (v == next) return false;
        seen.push_back(next);
        const auto* chute = dynamic_cast<const EndToTargetVessel*>(next);
        if (!chute) return true;
        next = chute->targetVessel.get();
    }
    return false;
}

void EndToTargetVessel::HowDoInVessel(Goods* inGoods, eng::Vector3 dropPos) {
    if (!inGoods) return;
    if (!TargetUsable()) {
        eng::Log::error("EndToTargetVessel '" + gameObject()->path() +
                        "': its target is missing, itself or leads back to it; the goods stays where it "
                        "was dropped");
        return;
    }
    eng::Vector3 endLocalPos{0.0f};
    HitSth::Instance()->_HitRock(inGoods->this_Coll(), dropPos, this, endLocalPos);
    // Both handles are taken before OutVessel, so goods or a target destroyed during that call is
    // noticed below.
    eng::Handle<Goods> goods(inGoods);
    eng::Handle<Vessel> target = targetVessel;
    // The resting point is relative to the chute: (1,2,0) in a chute at (5,0,0) is passed on as
    // (6,2,0).
    const eng::Vector3 passOn = endLocalPos + transform()->position();
    inGoods->OutVessel();
    if (goods && target) target->InVessel(goods.get(), passOn);
}

}  // namespace tt
