#pragma once
// A door with pictures into another room, itself a collider button: the first tap opens it (the
// open picture and `openDoor_Sound`, none by default), a tap on the open door goes in to its
// DoorType's scene. On every scene switch it returns to the DoorType's default state and shows
// its closed picture again when its own scene is entered. Its collider comes from the scene: it
// does not add one as other collider buttons do.
#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/framework/core/MyCollButton.h"
#include "game/framework/core/SoundType.h"
#include "game/framework/shell/DoorType.h"

namespace tt {

class Main_OpenDoor : public MyCollButton {
public:
    eng::Handle<eng::GameObject> openDoor;
    eng::Handle<eng::GameObject> closeDoor;
    SceneNameType nowSceneName = SceneNameType::Nothing;
    eng::Handle<DoorType> doorType;
    bool startIsDoorOpen = false;
    SoundType openDoor_Sound = SoundType::none;

    void start() override;
    virtual void DoorClick();

    static void reflect(eng::FieldTable<Main_OpenDoor>& t);

private:
    void onSceneLoaded(SceneNameType scene);

    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
