#pragma once
// One floor button of the lobby, a collider button whose collider comes from the scene. A tap
// sends the elevator to the floor's stop ("elePoint") and then switches into the floor; a floor
// locked by advert first plays a rewarded advert and opens, until the app quits, once the reward
// is earned. The button shows the floor's picture on its "thumb" sprite: read again at each entry
// into the lobby, and saved when the app gathers its data while the floor is being left.
#include <memory>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/framework/core/MyCollButton.h"
#include "game/framework/core/SceneNameType.h"
#include "game/framework/shell/SelectRoomGlobal.h"

namespace tt {

class SR_FloorItem : public MyCollButton {
public:
    int floorLevel = 1;
    SceneNameType sceneType = SceneNameType::Floor1;
    SelectRoomGlobal::FloorLockType lockType = SelectRoomGlobal::FloorLockType::unlock;
    eng::Handle<eng::SpriteRenderer> floorThumbSR;
    eng::Handle<eng::GameObject> lockObj;
    eng::Handle<eng::GameObject> glassObj;
    eng::Handle<eng::Transform> elePoint;
    // The picture now on the thumbnail; none while the scene's own sprite shows.
    std::shared_ptr<eng::Texture> texture;

    // The floor's picture file: the data folder, then the floor number, then ".mpng".
    std::string PicturePath() const;
    // Sends the elevator and switches into the floor when it has arrived.
    void GetInRoom();
    void OnRoomClick() { canClick = false; }

    // Replaces the collider button's start (no collider is added).
    void start() override;

    static void reflect(eng::FieldTable<SR_FloorItem>& t);

private:
    void onClick();
    void onUnlocked();
    void readThumb();
    void showPicture(const std::shared_ptr<eng::Texture>& picture);
    void showLock();

    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
