#pragma once
// Scene data on a head-wear item placed under a character's head slot: when it starts (in every
// run) it snaps the item into its worn pose at once, with the head's own placement (order and
// place by kind, the last row winning; a hat onto the head's "HitTouPoint"; an item with back
// hair with its own sorting group off), and removes itself. The head's kinds are left to the
// head's own first-frame pass, which then wears the item where it already stands.
#include "engine/core/Behaviour.h"

namespace tt {

class ChangeTouShi_Edit final : public eng::Behaviour {
public:
    void start() override;
    // The pose; false (logged, nothing changed) when the item is no head wear, is not under a
    // head slot, or an object its pose needs is missing.
    bool Act();
};

}  // namespace tt
