#pragma once
// A seat on which a character bends its legs forward; one in a dress sits with straight legs.
// Getting up sets the limbs back to rest.
#include "game/play/vessels/Vessel.h"

namespace tt {

class Character;

class Chair : public Vessel {
public:
    static constexpr float kLegAngle = 20.0f;
    static constexpr float kSitSeconds = 0.2f;

    Chair() {
        pointCount = 1;
        onlyInclude = true;
        Mytitle = _MyTitleEnum::chair;
        maxCount = 1;
    }

    void start() override;
    // Editor defaults; the seat is sorted as one group with what sits on it.
    void Reset();

    static void reflect(eng::FieldTable<Chair>& t) { reflectVessel(t); }

private:
    static void Sit(Character& chara);
    static void Stand(Character& chara);
};

}  // namespace tt
