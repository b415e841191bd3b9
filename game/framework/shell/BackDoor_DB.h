#pragma once
// An animated back door: the first tap plays the armature's open animation once with the door
// sound, a tap on the open door goes back a scene. Nothing closes it again: once open it stays
// open for the run. Tapped through the collider button on its object; the armature is the first
// one on the object or below it.
#include <string>

#include "engine/anim/Armature.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/framework/shell/BackScene.h"
#include "game/framework/shell/DoorType.h"

namespace tt {

class BackDoor_DB final : public BackScene {
public:
    std::string openDoorName;
    // The armature's last animation when the door starts.
    std::string closeDoorName;
    eng::Handle<eng::Armature> UAC;
    eng::Handle<DoorType> doorType;
    SceneNameType nowSceneName = SceneNameType::Nothing;

    void OpenDoor();

    void start() override;

    static void reflect(eng::FieldTable<BackDoor_DB>& t) {
        reflectBackScene(t);
        t.field("openDoorName", &BackDoor_DB::openDoorName);
    }

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
