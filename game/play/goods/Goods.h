#pragma once
// Base of every item the child carries and drops: cups, food, toys, wearables, characters. It
// remembers its home, leaves its vessel when a finger takes it, and on release lands by the drop rule
// of ordinary goods: a downward ray from the drop point hands it to a vessel or lets it fall to the
// room's floor line. An item that went into the bin comes back home (or back to the object pool).
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/framework/core/MyEnum.h"
#include "game/play/goods/ISortingOrder.h"
#include "game/play/input/TouchItem.h"

namespace tt {

class IDropTarget;
class Vessel;

class Goods : public TouchItem, public ISortingOrder {
public:
    // Raised with the vessel an item enters or leaves.
    class KelvoEvent_Vessel : public eng::SerialEvent<eng::Handle<Vessel>> {};

    // Share of a fall's time after which the item counts as having touched ground.
    static constexpr float kFallDownShare = 0.3f;

    eng::Vector2 endPos{0.0f};
    eng::Tween moveY_Tween, moveX_Tween, move_Tween, rotateTween, scaleTween;
    // Vessel titles the item may land on; later entries win among vessels holding the drop point.
    std::vector<_MyTitleEnum> hitTitles;
    std::vector<_MyTitleEnum> hitCharaTitles{_MyTitleEnum::characters_hand, _MyTitleEnum::characters_Tou};
    bool canHitCharacter = false;
    bool canRebuild = false;
    bool canInTrash = false;
    eng::Handle<eng::SortingGroup> this_SG;
    eng::Handle<eng::SpriteRenderer> this_SR;
    // Vessels entered since the item was last picked up; the drop rule skips them.
    std::vector<eng::Handle<eng::Collider2D>> wasInVessels;
    eng::Handle<Vessel> parentVessel;
    eng::Event<> OnInTrash;
    KelvoEvent_Vessel onInVessel;
    KelvoEvent_Vessel onOutVessel;
    eng::TaskHandle fallDown_Coro;
    eng::Event<> OnFallDown;
    // The item's home, recorded at its first start.
    eng::Vector3 startPos{0.0f};
    eng::Handle<eng::Transform> startParent;
    eng::Vector3 startScale{1.0f};
    int startSortingOrder = 0;

    // ISortingOrder: the sorting group when the item has one, else its sprite renderer.
    int ThisSortingOrder() const override;
    void SetThisSortingOrder(int order) override;

    void awake() override;
    void start() override;

    virtual void MouseDown() {}
    virtual void MouseUp() {}
    virtual void OutVessel();
    virtual void OutVesselAnim();
    // The drop rule from the item's own x, y.
    void HitVessel();
    virtual void HitVessel(eng::Vector2 rayOrigin);
    virtual void RebuildAndInVessel();
    // Kills the running motions without completing them.
    void KillTweens();
    // Raises OnFallDown after `timer` seconds; a newer call replaces a pending one.
    void FallDown(float timer);

    // A character answers its rectangle's half width, which the placement uses in place of the
    // collider's; other goods answer none.
    virtual std::optional<float> CharacterHalfWidth() const { return std::nullopt; }

    // Editor defaults: a collider of at least 0.5 x 0.5 with depth 1, held 0.2 above the finger.
    virtual void Reset();

    static void reflect(eng::FieldTable<Goods>& t) { reflectGoods(t); }

protected:
    template <class T>
    static void reflectGoods(eng::FieldTable<T>& t) {
        reflectTouchItem(t);
        t.field("endPos", &Goods::endPos)
            .field("hitTitles", &Goods::hitTitles)
            .field("hitCharaTitles", &Goods::hitCharaTitles)
            .field("canHitCharacter", &Goods::canHitCharacter)
            .field("canRebuild", &Goods::canRebuild)
            .field("canInTrash", &Goods::canInTrash);
    }
    // The nearest vessel above the item's own object (the item's own vessel, if it is one, is not
    // its container).
    IDropTarget* FindParentVessel() const;
    // The vessel holding the item, while it lives.
    IDropTarget* ParentTarget() const;

private:
    eng::Task FallDownAfter(float timer);
    // Leaving a water container: renderers on the water material go back to the plain one.
    void LeaveWater();
    eng::SubscriptionBag goodsSubscriptions_;
    bool homeRecorded_ = false;
};

}  // namespace tt

template <>
struct eng::FieldIO<tt::Goods::KelvoEvent_Vessel> : eng::FieldIO<eng::SerialEvent<eng::Handle<tt::Vessel>>> {
};
