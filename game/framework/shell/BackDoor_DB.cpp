/*
 * Runs an animated door from one flag, isDoorOpen, kept on the DoorType rather than here. Start
 * looks up the armature, the DoorType and the button, and each tap then goes through OpenDoor,
 * which either plays the opening or goes back a scene.
 */
#include "game/framework/shell/BackDoor_DB.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/core/MyCollButton.h"
#include "game/framework/shell/DoorArmature.h"
#include "game/framework/shell/MyGlobal.h"

namespace tt {

namespace {
eng::ComponentRegistration<BackDoor_DB> registration = [] {
    eng::ComponentRegistration<BackDoor_DB> r("BackDoor_DB");
    r.method("OpenDoor", &BackDoor_DB::OpenDoor);
    r.method("GoBack", &BackDoor_DB::GoBack);
    return r;
}();
}  // namespace

void BackDoor_DB::start() {
    eng::GameObject* o = gameObject();
    const std::string who = "BackDoor_DB '" + o->path() + "'";
    UAC = DoorArmature::Find(*o, who);
    // Read before any tap can play the opening, so it names the animation the door started with.
    if (eng::Armature* armature = UAC.get()) closeDoorName = armature->lastAnimationName();
    doorType = DoorType::On(*o, who);
    nowSceneName = MyGlobal::Instance()->ActiveScene_Enum;
    MyCollButton* button = o->getComponent<MyCollButton>();
    if (!button) {
        eng::Log::error(who + ": no collider button on the object; one is added");
        button = o->addComponent<MyCollButton>();
    }
    subscriptions_ += button->OnMouseClick.subscribe([this] { OpenDoor(); });
}

void BackDoor_DB::OpenDoor() {
    DoorType* door = doorType.get();
    if (!door) return;
    // The flag is tested before it is set below, so the tap that opens the door does not also
    // leave the scene. A door whose flag is already set goes back on its first tap.
    if (door->isDoorOpen)
        GoBack();
    else
        DoorArmature::PlayOpen(UAC.get(), openDoorName);
    door->isDoorOpen = true;
}

}  // namespace tt
