#pragma once
// A character's starting place in a room: on the room's first entry it takes its character out of
// the tray and stands it here (in `parentVessel` when one is given, else where the character's drop
// rule puts it from this point), then removes itself.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace tt {

class Character;
class Vessel;

class CharacterPoint_Default final : public eng::Behaviour {
public:
    eng::Handle<Vessel> parentVessel;
    eng::Handle<Character> chara;

    void start() override;

    static void reflect(eng::FieldTable<CharacterPoint_Default>& t) {
        t.field("parentVessel", &CharacterPoint_Default::parentVessel)
            .field("chara", &CharacterPoint_Default::chara);
    }

private:
    void PlaceCharacter();
};

}  // namespace tt
