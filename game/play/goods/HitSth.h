#pragma once
// The drop-resolution rules shared by all goods: the resting point of an item on a vessel's outline
// with the sorting order and depth of that point, the hover of vessels under a carried item, the
// respawn animation after the bin and the re-drop of an item another one displaced. It keeps no state
// between calls.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/core/MyEnum.h"
#include "game/play/goods/IDropTarget.h"
#include "game/play/goods/ISortingOrder.h"

namespace tt {

class Goods;

class HitSth final : public MonoSingleton<HitSth> {
public:
    // Sorting order inside a sorting group: lower points are drawn in front.
    static int SortingOrderAt(float localY) { return static_cast<int>(localY * -100.0f) + 1000; }

    // The resting point of the item on `coll` on the vessel's outline, its order and depth, and
    // its motion there by the vessel's ease. `endLocalPos` gets the offset from the vessel.
    void _HitRock(eng::Collider* coll, eng::Vector3 dropPos, IDropTarget* myVessel,
                  eng::Vector3& endLocalPos);
    void _HitRock(eng::Collider* coll, IDropTarget* myVessel, eng::Vector3& endLocalPos);

    // Order and depth of an item resting at `endLocalPos` in the vessel.
    template <class T>
    void SortingGoods(IDropTarget* myVessel, eng::Vector3 endLocalPos, T* stuff_Goods) {
        static_assert(std::is_base_of_v<ISortingOrder, T> && std::is_base_of_v<eng::Component, T>);
        if (!myVessel || !stuff_Goods) return;
        const float vesselY = VesselTransform(myVessel)->position().y;
        eng::Transform* tf = stuff_Goods->transform();
        if (!InSortingGroup(myVessel)) {
            SetWorldZ(tf, endLocalPos.y + vesselY);
            return;
        }
        stuff_Goods->SetThisSortingOrder(SortingOrderAt(endLocalPos.y));
        switch (myVessel->TargetInfo().zBaseType) {
            case InVesselZBaseType::posY:
                SetWorldZ(tf, endLocalPos.y + vesselY);
                break;
            case InVesselZBaseType::thisZ:
                SetLocalZ(tf, endLocalPos.y / 30.0f);
                break;
            case InVesselZBaseType::Child0Z:
                SetLocalZ(tf, endLocalPos.y / 30.0f + Child0LocalZ(myVessel));
                break;
        }
    }
    // The same for a bare transform: the order goes to its sorting group (own or inherited), else
    // its sprite renderer; there is no depth by world y inside a group.
    void SortingGoods(IDropTarget* myVessel, eng::Vector3 endLocalPos, eng::Transform* stuff);

    // Resting world y on an outline of more than two points at x, for an item dropped at dropY.
    static float GreaterThan2Point(const std::vector<eng::Vector3>& points, float x, float dropY);

    // Every vessel of `hitTitle` under the carried item hears that it is hovered this frame.
    void _HitVessel_OnDrag(eng::Collider* coll, _MyTitleEnum hitTitle);
    // The item shows again after the bin: invisible for 1 s, grows from 0 over 0.5 s from 0.5
    // above, bounces down in 0.3 s; it and its home vessel are unusable meanwhile.
    void RebuildAnim(eng::Collider* coll, IDropTarget* parentVessel);
    // An item displaced by a newer one lands again by its drop rule from `dropPos`.
    void LastTfReInVessel(eng::Transform* lastTf, eng::Vector2 dropPos);

    // Character slots: none are offered yet, so no slot takes the item.
    bool HitCharaVessel(Goods* goods);
    // Hands turning toward a carried item: none yet, so no hand is hovered.
    void _HitHand_OnDrag(eng::Collider* coll, eng::Handle<eng::Transform>& hand_Tf);

private:
    // The steps of RebuildAnim after its start: grown, then bounced down, then usable again.
    static eng::Task Respawn(eng::Tween grow, eng::Handle<Goods> owner, eng::Handle<eng::Transform> tf,
                             eng::Handle<eng::Collider> coll, eng::Handle<Vessel> home);
    static eng::Transform* VesselTransform(IDropTarget* vessel);
    static bool InSortingGroup(IDropTarget* vessel);
    static float Child0LocalZ(IDropTarget* vessel);
    static void SetWorldZ(eng::Transform* tf, float z);
    static void SetLocalZ(eng::Transform* tf, float z);
};

}  // namespace tt
