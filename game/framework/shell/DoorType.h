#pragma once
// The state of a door between in-game scenes: the scene behind it, whether the next tap passes
// through, and the state a picture door returns to on every scene switch. The picture doors, the
// animated doors and the character door all keep their state here.
#include <functional>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/framework/core/SceneNameType.h"
#include "game/framework/core/SoundType.h"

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

    // A picture door's tap: the open picture shows; an open door is passed through (`pass`), a
    // closed one opens with `sound` (none: silently) and hides its closed picture.
    void TapPictureDoor(const eng::Handle<eng::GameObject>& openDoor,
                        const eng::Handle<eng::GameObject>& closeDoor, SoundType sound,
                        const std::function<void()>& pass);
    // A picture door on every scene switch: `door` (when there is one) returns to its default
    // state, and entering the door's own scene shows it closed again.
    static void ResetPictureDoor(DoorType* door, SceneNameType scene, SceneNameType ownScene,
                                 const eng::Handle<eng::GameObject>& openDoor,
                                 const eng::Handle<eng::GameObject>& closeDoor);

    static void reflect(eng::FieldTable<DoorType>& t);
};

}  // namespace tt
