#pragma once
// A character's placeholder in a room while the character waits in the tray: where and how it was
// when the room was left (parent, place, local rotation and scale, sorting order, vessel, face,
// the rotations of body, arms and legs, and the switch of each body slot), so that it comes back
// exactly so when the room is entered again. Made from the template "CharacterPoint"; a used
// placeholder is destroyed and dropped from MyGlobal::characterPoints.
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "game/framework/core/MyEnum.h"

namespace tt {

class CharaVessel;
class Vessel;

class CharacterPoint final : public eng::Behaviour {
public:
    // Empty once the placeholder has been used.
    std::string characterName;
    int sortingOrder = 0;
    eng::Handle<Vessel> parentVessel;
    CharacterFace face = CharacterFace::moren;
    eng::Quaternion body_Rotate{1, 0, 0, 0};
    eng::Quaternion LArm_Rotate{1, 0, 0, 0};
    eng::Quaternion RArm_Rotate{1, 0, 0, 0};
    eng::Quaternion LLeg_Rotate{1, 0, 0, 0};
    eng::Quaternion RLeg_Rotate{1, 0, 0, 0};
    // Each body slot's `canHitVessel` when the room was left.
    std::vector<std::pair<eng::Handle<CharaVessel>, bool>> charaVesselCanUse;

    static void reflect(eng::FieldTable<CharacterPoint>& t) {
        t.field("characterName", &CharacterPoint::characterName)
            .field("sortingOrder", &CharacterPoint::sortingOrder);
    }
};

}  // namespace tt
