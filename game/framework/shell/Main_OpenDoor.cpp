/*
 * Connects a picture door's taps and scene changes to the shared door logic in DoorType. start
 * resolves the DoorType and records the scene the door belongs to; DoorClick then passes the
 * pictures and sound on, and onSceneLoaded resets them on each LoadSceneDone.
 */
#include "game/framework/shell/Main_OpenDoor.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/MyGlobal.h"

namespace tt {

namespace {
eng::ComponentRegistration<Main_OpenDoor> registration = [] {
    // DoorClick is registered by name along with the component, which is why the registration is
    // built in a lambda.
    eng::ComponentRegistration<Main_OpenDoor> r("Main_OpenDoor");
    r.method("DoorClick", &Main_OpenDoor::DoorClick);
    return r;
}();
}  // namespace

void Main_OpenDoor::reflect(eng::FieldTable<Main_OpenDoor>& t) {
    reflectCollButton(t);
    t.field("openDoor", &Main_OpenDoor::openDoor)
        .field("closeDoor", &Main_OpenDoor::closeDoor)
        .field("openDoor_Sound", &Main_OpenDoor::openDoor_Sound);
}

void Main_OpenDoor::start() {
    eng::GameObject* o = gameObject();
    const std::string who = "Main_OpenDoor '" + o->path() + "'";
    // A missing collider is only logged; the rest of the set-up still runs, so DoorClick works
    // when called another way.
    if (!o->getComponent<eng::Collider>() && !o->getComponent<eng::Collider2D>())
        eng::Log::error(who + ": no collider on the object; the door cannot be tapped");
    DoorType* door = DoorType::On(*o, who);
    doorType = door;
    startIsDoorOpen = door->isDoorOpen;
    // The door takes the scene active at its start as its own, and later resets compare the loaded
    // scene with it.
    nowSceneName = MyGlobal::Instance()->ActiveScene_Enum;
    subscriptions_ += OnMouseClick.subscribe([this] { DoorClick(); });
    subscriptions_ += MyEvent::Instance()->LoadSceneDone.subscribe(
        this, [this](SceneNameType scene) { onSceneLoaded(scene); });
}

void Main_OpenDoor::DoorClick() {
    DoorType* door = doorType.get();
    if (!door) return;
    // The going in is handed over as a callback, since TapPictureDoor decides between opening and
    // entering.
    door->TapPictureDoor(openDoor, closeDoor, openDoor_Sound, [this, door] {
        DoorType::GoIn(door->nextSceneNameType, "Main_OpenDoor '" + gameObject()->path() + "'");
    });
}

void Main_OpenDoor::onSceneLoaded(SceneNameType scene) {
    DoorType::ResetPictureDoor(doorType.get(), scene, nowSceneName, openDoor, closeDoor);
}

}  // namespace tt
