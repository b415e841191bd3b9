#pragma once
// A character's hand slot, on its arm object ("LArm", "RArm"). While it holds something the arm
// is not swung or reset, so the held item stays where the hand put it.
#include "engine/assets/FieldTable.h"
#include "game/play/characters/CharaVessel.h"

namespace tt {

class CharacterHand : public CharaVessel {
public:
    bool canHold = true;
    bool isHold = false;

    static void reflect(eng::FieldTable<CharacterHand>& t) {
        reflectCharaVessel(t);
        t.field("canHold", &CharacterHand::canHold);
    }
};

}  // namespace tt
