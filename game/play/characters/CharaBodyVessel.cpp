/*
 * Finds the hit point of a body slot on first use and keeps it, and fills in the slot's defaults.
 */
#include "game/play/characters/CharaBodyVessel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/core/FindHelper.h"

namespace tt {
namespace {
eng::ComponentRegistration<CharaBodyVessel> registration("CharaBodyVessel");
}  // namespace

eng::Transform* CharaBodyVessel::HitPointTf() {
    // An empty handle, at first or after its target is destroyed, starts the search; the fallback
    // is kept too, so the error is not repeated on each call.
    if (!_hitBodyPoint) {
        _hitBodyPoint = FindHelper::FindChild(transform(), kHitPointName);
        if (!_hitBodyPoint) {
            eng::Log::error("CharaBodyVessel '" + gameObject()->path() + "': no \"" + kHitPointName +
                            "\"; its own place stands in");
            _hitBodyPoint = transform();
        }
    }
    return _hitBodyPoint.get();
}

void CharaBodyVessel::Reset() {
    Mytitle = _MyTitleEnum::characters_body;
    maxCount = 1;
    howDoWenSetFull = SetFull::useGroundLine;
    onlyInclude = true;
}

}  // namespace tt
