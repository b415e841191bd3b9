#pragma once
// The grill: every food laid on it gets one hot smoke, which stays on the food (carried away
// too) until the food respawns, and a sound loops from the first item laid on it until the last
// one leaves.
#include <string>

#include "game/framework/audio/PlayingSound.h"
#include "game/framework/core/SoundType.h"
#include "game/play/vessels/Vessel.h"

namespace tt {

class BarbecueVessel : public Vessel {
public:
    SoundType soundType = SoundType::none;
    PlayingSound sourceItem;

    BarbecueVessel() { Mytitle = _MyTitleEnum::food; }

    void start() override;
    // Editor defaults.
    void Reset() { Mytitle = _MyTitleEnum::food; }

    // The name a copy of the smoke template carries.
    static std::string SmokeCopyName();

    static void reflect(eng::FieldTable<BarbecueVessel>& t) {
        reflectVessel(t);
        t.field("soundType", &BarbecueVessel::soundType);
    }

private:
    void ChildAdded(Goods* item);
    void ChildRemoved();
    // True while the loop's handle still plays this grill's sound.
    bool LoopPlays() const;
    void PutSmokeOn(Goods* item);
};

}  // namespace tt
