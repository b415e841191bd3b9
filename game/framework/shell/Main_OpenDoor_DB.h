#pragma once
// An animated door into another room, itself a touchable item: the first click (from the touch
// router) plays the armature's open animation once with the door sound, a click on the open door
// goes in to its DoorType's scene. Once open it stays open for the run.
#include <string>

#include "engine/anim/Armature.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/framework/shell/DoorType.h"
#include "game/play/input/TouchItem.h"

namespace tt {

class Main_OpenDoor_DB final : public TouchItem {
public:
    std::string openDoorName;
    // The armature's last animation when the door starts.
    std::string closeDoorName;
    eng::Handle<eng::Armature> UAC;
    eng::Handle<DoorType> doorType;
    SceneNameType nowSceneName = SceneNameType::Nothing;

    void OpenDoor();

    // Replaces the touchable item's start: a door never follows the finger.
    void start() override;

    static void reflect(eng::FieldTable<Main_OpenDoor_DB>& t);

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
