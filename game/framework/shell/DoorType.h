#pragma once
// The state of a door between in-game scenes: the scene behind it, whether the next tap passes
// through, and the state a picture door returns to on every scene switch. The picture doors, the
// animated doors and the character door all keep their state here.
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/framework/core/SceneNameType.h"

namespace tt {

class DoorType final : public eng::Behaviour {
public:
    SceneNameType nextSceneNameType = SceneNameType::Nothing;
    bool isDoorOpen = false;
    bool defaultIsOpen = false;

    // Goes in to `target` (the scene being left is pushed on the back stack). Nothing and Loading
    // are no rooms: going in there would switch every scene off, so that is refused with a log
    // line naming `who`. False when refused.
    static bool GoIn(SceneNameType target, const std::string& who);

    // The door on `object`; a door that lacks one gets a closed one, with a log line naming
    // `who`, so it still opens and passes.
    static DoorType* On(eng::GameObject& object, const std::string& who);

    // Shows or hides a door picture; nothing for a door without that picture.
    static void ShowPicture(const eng::Handle<eng::GameObject>& picture, bool shown);

    static void reflect(eng::FieldTable<DoorType>& t);
};

}  // namespace tt
