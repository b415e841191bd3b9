#pragma once
// A mast rope or pole a character hangs on by one arm: it tilts toward the side it came from,
// hangs just beside the rope at the height it was dropped (kept between the rope's two points,
// children 1 and 0) and raises the arm on the rope's side. Anything else it holds is placed on its
// outline as on any vessel.
#include "game/play/vessels/Vessel.h"

namespace tt {

class Character;

class Vessel_Rope : public Vessel {
public:
    static constexpr float kTilt = 22.0f;
    static constexpr float kSideOffset = 0.15f;
    static constexpr float kArmAngle = 80.0f;

    float duration = 0.3f;

    Vessel_Rope() { Reset(); }

    void start() override { MyTitle::start(); }
    void HowDoInVessel(Goods* inGoods, eng::Vector3 dropPos) override;
    // Editor defaults.
    void Reset() {
        Mytitle = _MyTitleEnum::justCharacter;
        onlyInclude = true;
        putInEase = eng::Ease::Unset;
    }

    static void reflect(eng::FieldTable<Vessel_Rope>& t) {
        reflectVessel(t);
        t.field("duration", &Vessel_Rope::duration);
    }

private:
    void Hang(Character& chara);
};

}  // namespace tt
