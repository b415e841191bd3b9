#pragma once
// A small floor for the body-slot tests, and the food tests' floor under their cups and kettles:
// Floor1 with a floor line and a floor area, and builders for characters (face armature with the
// five faces, a mouth at the face with its refusals, stand-in hand and head slots that take what
// covers them, a body slot), for figures (a model with a mouth of its own), food and toys. Runs at
// 50 frames a second.
#include <string>
#include <vector>

#include "game/play/characters/CharaMouthVessel.h"
#include "game/play/characters/Character.h"
#include "game/play/characters/RenModel.h"
#include "support/CharacterFloor.h"
#include "support/CountingFood.h"
#include "support/StandInSlot.h"

namespace bodytest {

class BodyWorld : public testsupport::CharacterFloor {
public:
    static constexpr double kStep = 1.0 / 50.0;

    BodyWorld();

    // A started character standing at `pos` (its feet), its mouth at (0, 1.8) from there, its
    // stand-in hand at (0.5, 1.0) and head slot at (0, 2.3), refusing the `cantEat` kinds.
    tt::Character* character(const std::string& name, eng::Vector3 pos,
                             std::vector<tt::FoodEnum> cantEat = {});
    // A started figure with a mouth at (0, 1) from `pos`.
    tt::RenModel* figure(const std::string& name, eng::Vector3 pos, std::vector<tt::FoodEnum> cantEat = {});
    // A started food (editor defaults) of `kind`, 0.6 x 0.6, standing at `pos`.
    CountingFood* food(const std::string& name, eng::Vector3 pos, tt::FoodEnum kind = tt::FoodEnum::other);

    static tt::CharaMouthVessel* mouthOf(eng::GameObject* owner);
    static StandInSlot* slotOf(eng::GameObject* owner, const std::string& name);

    // Names of the sounds playing now.
    static std::vector<std::string> playing();
};

}  // namespace bodytest
