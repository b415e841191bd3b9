#pragma once
// One entry of the decoration panel's item list, named after its catalogue member and driven by
// the per-collider messages. A press takes a piece from the pool, out of sight; a drag of more
// than 100 pixels to the left pulls it into the room under the finger, where it is carried and
// then placed like any held piece (and counted). A tap on an advert-locked item offers the
// rewarded advert, which opens it until the app quits. The first drag-out after a tab switch on
// Floor1 to Floor3 brings the watch-advert prompt for that floor's pack.
#include <memory>

#include "engine/assets/FieldTable.h"
#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/furniture/persistence/FurnitureSiteType.h"
#include "game/furniture/persistence/LockType_Furniture.h"
#include "game/furniture/persistence/furnitureType.h"

namespace tt {

class Furniture;

class BanshiItem_Furniture : public eng::Behaviour {
public:
    // Pixels the finger must move to the left to pull the piece out; below it a tap offers the
    // advert of a locked item.
    static constexpr float kDragOutPixels = 100.0f;
    static constexpr float kClickPixels = 50.0f;
    static constexpr float kPressedScale = 0.9f;
    // Where a spawned piece waits, out of every camera's sight, until it is pulled out.
    static constexpr float kSpawnX = -500.0f;
    static constexpr const char* kLockName = "lock";

    tt::furnitureType furnitureType = tt::furnitureType::bedroom_tong_01;
    LockType_Furniture lockType = LockType_Furniture::unlock;
    FurnitureSiteType siteType = FurnitureSiteType::none;
    std::shared_ptr<eng::Template> furniture_Obj;
    eng::Handle<Furniture> toy_TC;
    bool alighAtBottom = false;
    bool canDrag = true;
    eng::Vector2 startTouchPos{0.0f};
    eng::Vector2 touchPos{0.0f};
    bool isDragOut = false;
    bool isHitUI = false;
    eng::Handle<eng::GameObject> lock_Obj;
    eng::Tween lock_shakeTween;

    // The piece's template, loaded on first use; none (logged) when it is missing.
    const std::shared_ptr<eng::Template>& Furniture_Obj();
    bool IsLocked() const { return lockType != LockType_Furniture::unlock; }

    void LockThis(LockType_Furniture lock);
    void UnlockThis(bool ifShowEffect);

    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;
    void onMouseUpAsButton() override;

    static void reflect(eng::FieldTable<BanshiItem_Furniture>& t) { reflectItem(t); }

protected:
    template <class T>
    static void reflectItem(eng::FieldTable<T>& t) {
        t.field("furnitureType", &BanshiItem_Furniture::furnitureType)
            .field("siteType", &BanshiItem_Furniture::siteType)
            .field("alighAtBottom", &BanshiItem_Furniture::alighAtBottom)
            .field("canDrag", &BanshiItem_Furniture::canDrag)
            .field("isHitUI", &BanshiItem_Furniture::isHitUI);
    }

    virtual void CreateToyTCInstance();
    virtual void ToyTCOutBanShi(eng::Vector3 mousePosW);
    virtual void ToyTCDrag(eng::Vector3 mousePosW);
    virtual void ToyTCMouseUp();
    virtual void ToyTCCollect();
    // Editor defaults: a 2D box collider the size of the item's rect.
    virtual void Reset();

    // A spawned object from the template out of sight, or none (logged) when the item cannot
    // spawn.
    eng::GameObject* SpawnFromTemplate();
    // The pointer in screen pixels and on the room's plane.
    static eng::Vector2 PointerScreen();
    static eng::Vector3 PointerWorld();

private:
    void AdvertPackPrompt();
    eng::Tween scaleTween_;
    bool templateLooked_ = false;
};

}  // namespace tt
