/*
 * Drives an animated door from its DoorType's isDoorOpen flag. start finds the armature and the
 * DoorType and subscribes to the touch click; OpenDoor then plays the opening on a closed door or
 * goes in through an open one.
 */
#include "game/framework/shell/Main_OpenDoor_DB.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/framework/shell/DoorArmature.h"
#include "game/framework/shell/MyGlobal.h"

namespace tt {

namespace {
eng::ComponentRegistration<Main_OpenDoor_DB> registration = [] {
    eng::ComponentRegistration<Main_OpenDoor_DB> r("Main_OpenDoor_DB");
    r.method("OpenDoor", &Main_OpenDoor_DB::OpenDoor);
    return r;
}();
}  // namespace

void Main_OpenDoor_DB::reflect(eng::FieldTable<Main_OpenDoor_DB>& t) {
    reflectTouchItem(t);
    t.field("openDoorName", &Main_OpenDoor_DB::openDoorName);
}

void Main_OpenDoor_DB::start() {
    eng::GameObject* o = gameObject();
    const std::string who = "Main_OpenDoor_DB '" + o->path() + "'";
    UAC = DoorArmature::Find(*o, who);
    // Read before any opening is played, so it holds the name of the animation the door started
    // with.
    if (eng::Armature* armature = UAC.get()) closeDoorName = armature->lastAnimationName();
    doorType = DoorType::On(*o, who);
    nowSceneName = MyGlobal::Instance()->ActiveScene_Enum;
    subscriptions_ += MyOnTouchClick.subscribe([this] { OpenDoor(); });
}

void Main_OpenDoor_DB::OpenDoor() {
    DoorType* door = doorType.get();
    if (!door) return;
    if (door->isDoorOpen)
        DoorType::GoIn(door->nextSceneNameType, "Main_OpenDoor_DB '" + gameObject()->path() + "'");
    else
        DoorArmature::PlayOpen(UAC.get(), openDoorName);
    // Set after the branch, so the click that opens the door does not also go in. The flag is
    // raised even when no armature was found, so the next click still enters.
    door->isDoorOpen = true;
}

}  // namespace tt
