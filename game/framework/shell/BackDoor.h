#pragma once
// A back door with pictures: the first tap opens it (the open picture and the door sound), a tap
// on the open door goes back a scene. On every scene switch the door returns to its DoorType's
// default state, and when its own scene is entered it shows its closed picture again. Either
// picture may be absent. Tapped through the collider button on its object.
#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/framework/core/MyCollButton.h"
#include "game/framework/shell/BackScene.h"
#include "game/framework/shell/DoorType.h"

namespace tt {

class BackDoor final : public BackScene {
public:
    eng::Handle<MyCollButton> myCollButton;
    eng::Handle<eng::GameObject> openDoor;
    eng::Handle<eng::GameObject> closeDoor;
    SceneNameType nowSceneName = SceneNameType::Nothing;
    eng::Handle<DoorType> doorType;
    bool startIsDoorOpen = false;

    void start() override;

    static void reflect(eng::FieldTable<BackDoor>& t) {
        reflectBackScene(t);
        t.field("openDoor", &BackDoor::openDoor).field("closeDoor", &BackDoor::closeDoor);
    }

private:
    void onTap();
    void onSceneLoaded(SceneNameType scene);

    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
