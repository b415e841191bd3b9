#include "game/framework/shell/SR_FloorItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "game/framework/core/FindHelper.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/save/MyPath.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/PicSaveRead.h"
#include "game/framework/shell/SR_Elevator.h"
#include "game/promo/ads/AdMobRewardedAds.h"

namespace tt {

namespace {
eng::ComponentRegistration<SR_FloorItem> registration("SR_FloorItem");

constexpr float kDefaultPixelsPerUnit = 100.0f;
}  // namespace

void SR_FloorItem::reflect(eng::FieldTable<SR_FloorItem>& t) {
    reflectCollButton(t);
    t.field("floorLevel", &SR_FloorItem::floorLevel)
        .field("sceneType", &SR_FloorItem::sceneType)
        .field("lockType", &SR_FloorItem::lockType);
}

std::string SR_FloorItem::PicturePath() const {
    return MyPath::_MyPath() + std::to_string(floorLevel) + ".mpng";
}

void SR_FloorItem::start() {
    eng::Transform* self = transform();
    const std::string who = "SR_FloorItem '" + gameObject()->path() + "'";
    elePoint = FindHelper::FindChild(self, "elePoint");
    floorThumbSR = FindHelper::FindChild<eng::SpriteRenderer>(self, "thumb");
    eng::Transform* lock = FindHelper::FindChild(self, "Lock");
    lockObj = lock ? lock->gameObject() : nullptr;
    if (!elePoint) eng::Log::error(who + ": no 'elePoint'; the elevator cannot stop here");
    if (!floorThumbSR) eng::Log::error(who + ": no 'thumb'; the floor's picture is not shown");

    SelectRoomGlobal* lobby = SelectRoomGlobal::Instance();
    subscriptions_ += lobby->onRoomClick.subscribe([this] { OnRoomClick(); });
    subscriptions_ += MyEvent::Instance()->LoadSceneDone.subscribe(this, [this](SceneNameType scene) {
        if (scene != SceneNameType::SelectRoom) return;
        canClick = true;
        readThumb();
    });
    subscriptions_ += lobby->onUpdateFloorThumb.subscribe([this](SceneNameType scene) {
        if (scene == sceneType) PicSaveRead::Instance()->SavePic(PicturePath());
    });

    if (lock) {
        eng::Transform* parent = lock->parent();
        const int next = lock->siblingIndex() + 1;
        if (parent && next < parent->childCount()) glassObj = parent->child(next)->gameObject();
        showLock();
    }
    subscriptions_ += OnMouseClick.subscribe([this] { onClick(); });
}

void SR_FloorItem::showLock() {
    const bool locked = lockType == SelectRoomGlobal::FloorLockType::lockByAds;
    if (eng::GameObject* lock = lockObj.get()) lock->setActive(locked);
    if (eng::GameObject* glass = glassObj.get()) glass->setActive(!locked);
}

void SR_FloorItem::onClick() {
    if (lockType == SelectRoomGlobal::FloorLockType::unlock) {
        GetInRoom();
        return;
    }
    eng::Handle<SR_FloorItem> self(this);
    AdMobRewardedAds::ShowAds(CallBack<>([self] {
        if (SR_FloorItem* item = self.get()) item->onUnlocked();
    }));
}

void SR_FloorItem::onUnlocked() {
    lockType = SelectRoomGlobal::FloorLockType::unlock;
    showLock();
    SelectRoomGlobal* lobby = SelectRoomGlobal::Instance();
    if (lobby->unlockStarObj) {
        eng::Vector3 at = transform()->position();
        if (eng::GameObject* lock = lockObj.get()) {
            eng::Transform* lockTf = lock->transform();
            at = lockTf->childCount() > 1 ? lockTf->child(1)->position() : lockTf->position();
        }
        GameObjectPool::Instance()->CreateObject(PoolTemplate(lobby->unlockStarObj), at, transform());
    }
    // A reward that comes in after another floor was chosen (a second advert, or a tap while the
    // first one played) opens the floor but must not start a second trip and switch.
    if (!canClick) {
        eng::Log::warning("SR_FloorItem: floor " + std::to_string(floorLevel) +
                          " opened while another floor was already chosen; no trip");
        return;
    }
    GetInRoom();
}

void SR_FloorItem::GetInRoom() {
    // Checked before the lobby stops for the trip: a refused switch at the end of it would leave
    // every floor button off.
    if (!DontDestory::IsSwitchTarget(sceneType, true)) {
        eng::Log::error("SR_FloorItem: floor " + std::to_string(floorLevel) + " leads to '" +
                        sceneName(sceneType) + "', which is no room; the tap is ignored");
        return;
    }
    SelectRoomGlobal* lobby = SelectRoomGlobal::Instance();
    lobby->onRoomClick.raise();
    const SceneNameType target = sceneType;
    auto goIn = [target] { DontDestory::Instance()->LoadSceneFakeAsync(target, true); };
    SR_Elevator* elevator = lobby->elevator.get();
    if (!elevator || !elePoint) {
        eng::Log::error("SR_FloorItem: no elevator or stop point; going into floor " +
                        std::to_string(floorLevel) + " directly");
        goIn();
        return;
    }
    elevator->SetFloorLevel(floorLevel);
    elevator->ElevatorMove(elePoint.get(), goIn);
}

void SR_FloorItem::readThumb() {
    eng::Handle<SR_FloorItem> self(this);
    PicSaveRead::Instance()->ReadPic(texture, PicturePath(), [self](std::shared_ptr<eng::Texture> picture) {
        if (SR_FloorItem* item = self.get()) item->showPicture(picture);
    });
}

// Only a newly loaded picture changes the thumbnail; the sprite and texture it replaces are
// released with it. A missing file hands back the texture already shown, or none, which keeps
// the scene's own sprite.
void SR_FloorItem::showPicture(const std::shared_ptr<eng::Texture>& picture) {
    if (!picture || picture == texture || picture->width() <= 0 || picture->height() <= 0) return;
    eng::SpriteRenderer* thumb = floorThumbSR.get();
    if (!thumb) return;
    // Same width as the sprite it replaces, so the thumbnail keeps its place in the frame whatever
    // the picture's pixel size.
    float pixelsPerUnit = kDefaultPixelsPerUnit;
    if (const auto& shown = thumb->sprite(); shown && shown->size().x > 0)
        pixelsPerUnit = static_cast<float>(picture->width()) / shown->size().x;
    auto sprite = eng::Sprite::create(
        picture, eng::Rect(0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height())),
        eng::Vector2(0.5f, 0.5f), pixelsPerUnit);
    texture = picture;
    thumb->setSprite(std::move(sprite));
}

}  // namespace tt
