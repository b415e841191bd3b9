/*
 * Turns presses on one panel entry into a furniture piece in the room, and manages the entry's
 * lock. onMouseDown takes a waiting piece into toy_TC, onMouseDrag measures the pull and then
 * moves the piece, and onMouseUp either drops it or hands it back to the pool. The handlers decide
 * when something happens and the virtual ToyTC methods decide what, so a subclass can carry
 * another kind of object. toy_TC is looked up again at each step, because the piece can vanish
 * between messages. On a locked entry a press only animates, and a click can lead to UnlockThis
 * through the rewarded advert.
 */
#include "game/furniture/panel/BanshiItem_Furniture.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/furniture/panel/Banshi_Furniture.h"
#include "game/furniture/persistence/FurnitureCatalogue.h"
#include "game/furniture/placement/Furniture.h"
#include "game/furniture/placement/FurnitureGlobal.h"
#include "game/furniture/placement/FurnitureSceneGlobal.h"
#include "game/play/input/MoveCam.h"
#include "game/promo/ads/AdMobRewardedAds.h"
#include "game/promo/ads/WatchAdHintPanel.h"

namespace tt {
namespace {

eng::ComponentRegistration<BanshiItem_Furniture> registration("BanshiItem_Furniture");

constexpr float kPressSeconds = 0.1f;
constexpr float kReleaseSeconds = 0.2f;
constexpr float kAdvertLockScale = 2.0f;
constexpr float kFoodAdvertLockScale = 1.5f;
const eng::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);

void setCameraPan(bool on) {
    // With no MoveCam around, the call does nothing.
    if (MoveCam* pan = MoveCam::Existing()) pan->SetCanUse(on);
}

// The pack a floor's prompt reveals; none off Floor1 to Floor3.
std::optional<LockType_Furniture> floorPack(SceneNameType floor) {
    switch (floor) {
        case SceneNameType::Floor1:
            return LockType_Furniture::lock_insAdsPack;
        case SceneNameType::Floor2:
            return LockType_Furniture::lock_royalAdsPack;
        case SceneNameType::Floor3:
            return LockType_Furniture::lock_seaAdsPack;
        default:
            return std::nullopt;
    }
}

}  // namespace

// templateLooked_ remembers the attempt, so a missing template is looked for and logged once, not
// at each press. A template already set in furniture_Obj is used as it is.
const std::shared_ptr<eng::Template>& BanshiItem_Furniture::Furniture_Obj() {
    if (!furniture_Obj && !templateLooked_) {
        templateLooked_ = true;
        furniture_Obj = eng::Resources::load<eng::Template>(FurnitureCatalogue::TemplatePath(furnitureType));
        if (!furniture_Obj)
            eng::Log::error("BanshiItem '" + gameObject()->name() + "': no template at " +
                            FurnitureCatalogue::TemplatePath(furnitureType));
    }
    return furniture_Obj;
}

// Any 2D collider already there is kept. Reset is virtual and runs before the site check, so a
// subclass can still fill in siteType there.
void BanshiItem_Furniture::start() {
    if (!gameObject()->getComponent<eng::Collider2D>()) Reset();
    if (siteType == FurnitureSiteType::none)
        eng::Log::error("BanshiItem '" + gameObject()->name() + "': 放置位置没配置");
}

// A box already there is reused, and without a RectTransform it keeps its current size.
void BanshiItem_Furniture::Reset() {
    auto* box = gameObject()->getComponent<eng::BoxCollider2D>();
    if (!box) box = gameObject()->addComponent<eng::BoxCollider2D>();
    if (auto* rect = gameObject()->getComponent<eng::RectTransform>())
        box->setSize({rect->rect().width, rect->rect().height});
}

eng::Vector2 BanshiItem_Furniture::PointerScreen() {
    return eng::Input::current().mousePosition();
}

// With no main camera the pixel position itself is returned. z is flattened to 0, and the callers
// put the held object's own depth back in.
eng::Vector3 BanshiItem_Furniture::PointerWorld() {
    const eng::Vector2 screen = PointerScreen();
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return {screen.x, screen.y, 0};
    eng::Vector3 world = camera->screenToWorldPoint({screen.x, screen.y, 0});
    world.z = 0;
    return world;
}

// The positions are recorded before the lock check because onMouseUpAsButton needs them on locked
// entries too. Panning goes off so that the drag does not move the view as well.
void BanshiItem_Furniture::onMouseDown() {
    scaleTween_.kill();
    scaleTween_ = eng::Tweens::scale(transform(), kPressedScale, kPressSeconds);
    startTouchPos = PointerScreen();
    // A tap without drag frames measures no movement.
    touchPos = startTouchPos;
    isDragOut = false;
    if (IsLocked() || isHitUI) return;
    setCameraPan(false);
    if (canDrag) CreateToyTCInstance();
}

void BanshiItem_Furniture::onMouseDrag() {
    touchPos = PointerScreen();
    if (IsLocked() || isHitUI || !canDrag) return;
    if (isDragOut) {
        ToyTCDrag(PointerWorld());
        return;
    }
    // Only movement to the left counts: after a press at x 600, x 500 is exactly 100 and not
    // enough, while 499 pulls the piece out. No ToyTCDrag is needed here, since ToyTCOutBanShi
    // ends with one.
    if (startTouchPos.x - touchPos.x > kDragOutPixels) {
        isDragOut = true;
        ToyTCOutBanShi(PointerWorld());
    }
}

// With no pull-out, the piece taken at the press goes back to the pool. Otherwise the list scroll,
// which ToyTCOutBanShi switched off, comes back on before the piece is released.
void BanshiItem_Furniture::onMouseUp() {
    scaleTween_.kill();
    scaleTween_ = eng::Tweens::scale(transform(), 1.0f, kReleaseSeconds);
    if (IsLocked() || isHitUI) return;
    setCameraPan(true);
    if (!isDragOut) {
        ToyTCCollect();
        return;
    }
    isDragOut = false;
    Banshi_Furniture::Instance()->SetScrollCanUse(true);
    ToyTCMouseUp();
    AdvertPackPrompt();
}

// isFirstDragOutFurn stays set until a pull-out follows a tab switch (isSwitchFurnTitle). It is
// then spent, even on a floor that has no pack.
void BanshiItem_Furniture::AdvertPackPrompt() {
    FurnitureSceneGlobal* registry = FurnitureGlobal::Instance()->furnitureSceneGlobal.get();
    if (!registry || !registry->isFirstDragOutFurn || !registry->isSwitchFurnTitle) return;
    registry->isFirstDragOutFurn = false;
    const SceneNameType floor = MyGlobal::Instance()->ActiveScene_Enum;
    const std::optional<LockType_Furniture> pack = floorPack(floor);
    if (!pack) return;
    const LockType_Furniture chosen = *pack;
    // The callback captures the pack by value and not this entry, and looks the panel up again
    // when the answer arrives.
    WatchAdHintPanel::Instance()->CountDownShowAds(
        [chosen](RewardType answer) {
            if (Banshi_Furniture* panel = Banshi_Furniture::Instance())
                panel->UnlockAdsFurn(chosen, answer == RewardType::reward);
        },
        floor);
}

// touchPos is the last drag position, so a move of 30 by 40 pixels measures exactly 50 and is no
// longer a click. Other kinds of lock get no advert here. The callback holds a handle because the
// entry may be gone by the time it runs.
void BanshiItem_Furniture::onMouseUpAsButton() {
    const eng::Vector2 moved = touchPos - startTouchPos;
    if (std::sqrt(moved.x * moved.x + moved.y * moved.y) >= kClickPixels) return;
    if (lockType != LockType_Furniture::lock_ByAds) return;
    eng::Handle<BanshiItem_Furniture> self(this);
    AdMobRewardedAds::ShowAds(CallBack<>([self] {
        if (BanshiItem_Furniture* item = self.get()) item->UnlockThis(true);
    }));
}

eng::GameObject* BanshiItem_Furniture::SpawnFromTemplate() {
    if (siteType == FurnitureSiteType::none) {
        eng::Log::error("BanshiItem '" + gameObject()->name() + "': 放置位置没配置; nothing spawns");
        return nullptr;
    }
    const std::shared_ptr<eng::Template>& source = Furniture_Obj();
    if (!source) return nullptr;
    return GameObjectPool::Instance()->CreateObject(PoolTemplate(source), {kSpawnX, 0, 0});
}

// toy_TC is cleared first and set last, so a failure on the way leaves it empty and the later
// steps do nothing.
void BanshiItem_Furniture::CreateToyTCInstance() {
    toy_TC.reset();
    eng::GameObject* spawned = SpawnFromTemplate();
    if (!spawned) return;
    Furniture* piece = spawned->getComponent<Furniture>();
    if (!piece) {
        eng::Log::error("BanshiItem '" + gameObject()->name() + "': the template is no furniture piece");
        GameObjectPool::Instance()->MyDestory(spawned);
        return;
    }
    piece->siteType = siteType;
    piece->furnitureType = furnitureType;
    toy_TC = piece;
}

// The border callback may take the piece away, hence the second look at toy_TC before the pointer
// is used again. Both world positions start equal, so MouseDown sees no movement. offset is zeroed
// after MouseDown, so that no value left by it keeps the piece away from the finger.
void BanshiItem_Furniture::ToyTCOutBanShi(eng::Vector3 p) {
    Furniture* piece = toy_TC.get();
    if (!piece) return;
    piece->OnFurnitureOutBanshi();
    piece->onShowBorder.invoke();
    if (!toy_TC) return;
    piece->startTouchPos_W = {p.x, p.y, piece->transform()->position().z};
    piece->touchPos_W = piece->startTouchPos_W;
    piece->gameObject()->setActive(true);
    Banshi_Furniture::Instance()->SetScrollCanUse(false);
    piece->MouseDown();
    piece->offset = eng::Vector3(0.0f);
    // Under the finger at once, so a release in this same frame drops it where the finger is.
    ToyTCDrag(p);
}

void BanshiItem_Furniture::ToyTCDrag(eng::Vector3 p) {
    Furniture* piece = toy_TC.get();
    // The close clean-up may have taken the piece away meanwhile.
    if (!piece || piece->IsDeleting()) return;
    // The positions go in before DragMove and OnTouchDrag, so both work with this frame's finger.
    // The piece keeps its own z.
    piece->touchPos = PointerScreen();
    piece->touchPos_W = {p.x, p.y, piece->transform()->position().z};
    piece->DragMove();
    piece->OnTouchDrag();
}

void BanshiItem_Furniture::ToyTCMouseUp() {
    Furniture* piece = toy_TC.get();
    toy_TC.reset();
    // A piece the close clean-up removed is neither released nor counted.
    if (!piece || piece->IsDeleting()) return;
    FurnitureSceneGlobal* registry = FurnitureGlobal::Instance()->furnitureSceneGlobal.get();
    // MouseUp may destroy the piece, so the handle is checked before counting. With no registry
    // the piece is still dropped, only not counted.
    eng::Handle<Furniture> kept(piece);
    piece->MouseUp();
    if (!registry) {
        eng::Log::error("BanshiItem '" + gameObject()->name() +
                        "': released with no floor registry; not counted");
        return;
    }
    if (kept) registry->CountIn(*piece);
}

void BanshiItem_Furniture::ToyTCCollect() {
    Furniture* piece = toy_TC.get();
    toy_TC.reset();
    if (piece) GameObjectPool::Instance()->MyDestory(piece->gameObject());
}

// Locking again replaces the old icon instead of stacking a second one. Passing unlock only
// records the state; removing the icon and the grey is the work of UnlockThis.
void BanshiItem_Furniture::LockThis(LockType_Furniture lock) {
    lockType = lock;
    if (lock == LockType_Furniture::unlock) return;
    if (eng::GameObject* old = lock_Obj.get()) eng::destroy(old);
    eng::GameObject* icon = eng::createObject(kLockName, transform());
    auto* rect = icon->addComponent<eng::RectTransform>();
    icon->transform()->setLocalPosition(eng::Vector3(0.0f));
    float scale = 1.0f;
    // Advert icons are enlarged: 1.5 times when the entry's name contains "foodf", otherwise 2
    // times. Other locks stay at 1.
    if (lock == LockType_Furniture::lock_ByAds)
        scale =
            gameObject()->name().find("foodf") != std::string::npos ? kFoodAdvertLockScale : kAdvertLockScale;
    icon->transform()->setLocalScale(eng::Vector3(scale));
    // Both anchors sit at the middle of the bottom edge, and the zero offset puts the icon right
    // there.
    if (alighAtBottom) {
        rect->setAnchorMin({0.5f, 0.0f});
        rect->setAnchorMax({0.5f, 0.0f});
        rect->setAnchoredPosition({0, 0});
    }
    if (auto* image = gameObject()->getComponent<eng::UIImage>()) image->setColor(kGrey);
    if (lock == LockType_Furniture::lock_ByAds) {
        auto* lockImage = icon->addComponent<eng::UIImage>();
        lockImage->setSprite(Banshi_Furniture::Instance()->lock_ByAds_Spr);
        lockImage->setNativeSize();
        lockImage->setRaycastTarget(false);
    }
    lock_Obj = icon;
}

void BanshiItem_Furniture::UnlockThis(bool ifShowEffect) {
    // Tested before lockType is overwritten, since the effect depends on the old lock. The star
    // hangs under the panel, so the entry's press scale does not shrink it.
    if (lockType == LockType_Furniture::lock_ByAds && ifShowEffect) {
        Banshi_Furniture* panel = Banshi_Furniture::Instance();
        if (panel->unlockStar_Effect) {
            const std::string key = panel->unlockStar_Effect->name();
            if (eng::GameObject* star = GameObjectPool::Instance()->CreateObject(
                    key, PoolTemplate(panel->unlockStar_Effect), transform()->position(), eng::Quaternion(),
                    panel->transform()))
                star->setActive(true);
        }
        AudioManager::Instance()->PlaySound(SoundType::unlockFurniture);
    }
    lockType = LockType_Furniture::unlock;
    if (eng::GameObject* icon = lock_Obj.get()) eng::destroy(icon);
    lock_Obj.reset();
    if (auto* image = gameObject()->getComponent<eng::UIImage>()) image->setColor(eng::Color::white);
}

}  // namespace tt
