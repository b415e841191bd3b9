/*
 * Connects a picture door to its taps and to scene switches. At start it finds its DoorType and
 * button and notes the active scene; after that both events are handed to DoorType, which works on
 * the two pictures, with GoBack passed along as the action for leaving.
 */
#include "game/framework/shell/BackDoor.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/MyGlobal.h"

namespace tt {

namespace {
eng::ComponentRegistration<BackDoor> registration = [] {
    eng::ComponentRegistration<BackDoor> r("BackDoor");
    r.method("GoBack", &BackDoor::GoBack);
    return r;
}();
}  // namespace

void BackDoor::start() {
    const std::string who = "BackDoor '" + gameObject()->path() + "'";
    DoorType* door = DoorType::On(*gameObject(), who);
    doorType = door;
    startIsDoorOpen = door->isDoorOpen;
    // Noted once here, since the active scene changes later while the door must still recognise
    // its own.
    nowSceneName = MyGlobal::Instance()->ActiveScene_Enum;
    MyCollButton* button = gameObject()->getComponent<MyCollButton>();
    if (!button) {
        eng::Log::error(who + ": no collider button on the object; one is added");
        button = gameObject()->addComponent<MyCollButton>();
    }
    myCollButton = button;
    subscriptions_ += button->OnMouseClick.subscribe([this] { onTap(); });
    subscriptions_ += MyEvent::Instance()->LoadSceneDone.subscribe(
        this, [this](SceneNameType scene) { onSceneLoaded(scene); });
}

void BackDoor::onTap() {
    // The DoorType is held by handle and may be gone by the time of a tap, which then does
    // nothing.
    if (DoorType* door = doorType.get())
        door->TapPictureDoor(openDoor, closeDoor, SoundType::openDoor, [this] { GoBack(); });
}

void BackDoor::onSceneLoaded(SceneNameType scene) {
    DoorType::ResetPictureDoor(doorType.get(), scene, nowSceneName, openDoor, closeDoor);
}

}  // namespace tt
