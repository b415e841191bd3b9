#pragma once
// A hand or head slot as the later slots will be, for the body and food tests: it takes any item
// whose collider covers its point, and holds it.
#include "game/play/characters/CharaVessel.h"

namespace bodytest {

class StandInSlot final : public tt::CharaVessel {
public:
    bool CanInVessel(tt::Goods* item) override;
    void PutInVessel(tt::Goods* item) override { InVessel(item); }
};

}  // namespace bodytest
