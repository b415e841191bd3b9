/*
 * Keeps a door's open or closed state and drives the two-tap picture door. The first tap on a
 * closed door opens it, the next runs the caller's `pass`, and ResetPictureDoor restores the
 * default afterwards. GoIn hands the actual switch to DontDestory.
 */
#include "game/framework/shell/DoorType.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/shell/DontDestory.h"

namespace tt {

namespace {
eng::ComponentRegistration<DoorType> registration("DoorType");
}

void DoorType::reflect(eng::FieldTable<DoorType>& t) {
    t.field("nextSceneNameType", &DoorType::nextSceneNameType)
        .field("isDoorOpen", &DoorType::isDoorOpen)
        .field("defaultIsOpen", &DoorType::defaultIsOpen);
}

bool DoorType::GoIn(SceneNameType target, const std::string& who) {
    if (DontDestory::Instance()->LoadSceneFakeAsync(target, true)) return true;
    eng::Log::error(who + ": leads to '" + sceneName(target) + "', which is no room; not switched");
    return false;
}

DoorType* DoorType::On(eng::GameObject& object, const std::string& who) {
    if (DoorType* door = object.getComponent<DoorType>()) return door;
    eng::Log::error(who + ": no DoorType on the object; it acts as a closed door");
    // The added component has the default fields: closed, and leading to Nothing, which GoIn
    // refuses unless the caller supplies another target.
    return object.addComponent<DoorType>();
}

void DoorType::ShowPicture(const eng::Handle<eng::GameObject>& picture, bool shown) {
    if (eng::GameObject* o = picture.get()) o->setActive(shown);
}

void DoorType::TapPictureDoor(const eng::Handle<eng::GameObject>& openDoor,
                              const eng::Handle<eng::GameObject>& closeDoor, SoundType sound,
                              const std::function<void()>& pass) {
    // Shown before the state is tested, because a door with defaultIsOpen leaves its reset with
    // this picture hidden and passes on its first tap.
    ShowPicture(openDoor, true);
    if (isDoorOpen) {
        pass();
        return;
    }
    if (sound != SoundType::none) AudioManager::Instance()->PlaySound(sound, false);
    ShowPicture(closeDoor, false);
    isDoorOpen = true;
}

void DoorType::ResetPictureDoor(DoorType* door, SceneNameType scene, SceneNameType ownScene,
                                const eng::Handle<eng::GameObject>& openDoor,
                                const eng::Handle<eng::GameObject>& closeDoor) {
    if (door) door->isDoorOpen = door->defaultIsOpen;
    // The state is reset on every call, but the pictures only when the door's own scene is
    // entered.
    if (scene != ownScene) return;
    ShowPicture(openDoor, false);
    ShowPicture(closeDoor, true);
}

}  // namespace tt
