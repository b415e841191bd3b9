#pragma once
// The drop-resolution rules shared by all goods: the resting point of an item on a vessel's outline
// with the sorting order and depth of that point, the hover of vessels under a carried item, the
// respawn animation after the bin and the re-drop of an item another one displaced; and the
// searches of body slots and food colliders that carried items make:
//  - HitCharaVessel offers a released item to the owners of body slots (characters and figures in
//    the running scenes), the front-most owner first (smallest world z, ties in hierarchy order),
//    within an owner by the item's own title order, then the owner's direct slots in child order;
//  - _HitMouth_OnDrag finds the front-most usable mouth under a carried cup;
//  - _HitSthOnDrag lists the registered food colliders of some kinds that a collider overlaps.
// Colliders that are switched off or on inactive objects take part in none of these. The slot
// searches are the characters' (ICharaSlotSearch, bound by CharaSlotSearch); without them no slot
// takes anything. It keeps no state between calls.
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/framework/core/CallBack.h"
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

    // How near (world x, y) an item's centre must come to a slot's hit point, by kind of slot.
    static inline const std::map<_MyTitleEnum, float> hitCharaVesselDis{
        {_MyTitleEnum::characters_Tou, 0.9f},
        {_MyTitleEnum::character_Mouth, 0.7f},
        {_MyTitleEnum::characters_body, 0.7f},
        {_MyTitleEnum::characters_hand, 0.6f},
        {_MyTitleEnum::characters_Wing, 1.5f}};

    // Whether a collider takes part in the searches: it exists, is enabled and its object is active.
    // A switched-off collider's bounds are an empty box at the world origin that box tests match.
    static bool IsLive(const eng::Collider* coll);

    // Every active, enabled component of the running scenes that is a T (a component type or an
    // interface such as ICharaVesselPar), in hierarchy order.
    template <class T>
    static std::vector<T*> FindAllTypes() {
        return eng::Engine::current().findObjectsOfInterface<T>();
    }

    // Offers a released item to the body slots (see above); true when a slot took it. Only items
    // that are offered to characters (`canHitCharacter`) are.
    bool HitCharaVessel(Goods* inGoods);
    // The front-most mouth under a carried cup (its hit point inside `coll`'s bounds, ignoring
    // depth) that is usable and does not refuse the cup's food kind, whatever its face.
    bool _HitMouth_OnDrag(eng::Collider* coll, eng::Handle<eng::Transform>& mouse_Tf);
    // For each kind in order, the live registered food colliders overlapping `coll` (ignoring
    // depth); a collider registered under two of the kinds is listed twice.
    std::vector<eng::Handle<eng::Collider>> _HitSthOnDrag(eng::Collider* coll,
                                                          const std::vector<FoodEnum>& foodTitle);
    // The recipe rule: the carried food on `food_Coll` and the front-most live partner of a kind in
    // `targetFood` whose bounds it overlaps (depth ignored) shrink away and respawn, and the result
    // kind is made where the partner lay. True when they combined.
    bool _CompoundFood(eng::Collider* food_Coll, const std::map<FoodEnum, FoodEnum>& targetFood,
                       const std::shared_ptr<eng::Template>& foodEffect);
    // The stacking rule: a burger piece released on a burger base it meets in all three dimensions
    // adds its layer there and respawns. True when it was stacked.
    bool _StackFood(Goods* foodItem, const std::shared_ptr<eng::Template>& foodEffect);
    // Each drag frame: walks the registered hands front-most first, lowering empty raised arms
    // that no longer have the item over them, and stops at the first usable hand (one that may
    // hold) whose hit point the item covers, turning its arm up from rest; `hand_Tf` gets it.
    void _HitHand_OnDrag(eng::Collider* coll, eng::Handle<eng::Transform>& hand_Tf);
    // Gives `stuff` to the nearer of the hand `target_Tf` and its sibling.
    void _HitHand(eng::Transform* target_Tf, eng::GameObject* stuff);
    // The front-most usable head under the item takes it (head wear is not tested for kinds); the
    // tween handles are always none.
    bool _HitTou(eng::Collider* coll, eng::Tween& tween, eng::Tween& moveX_Tween);
    // The front-most usable back slot under the item takes it.
    bool _HitWing(eng::Collider* coll);

    // Older searches that nothing calls. The first registered slot of `hitTitle` within reach of the
    // item's centre takes it.
    bool _HitCharaVessel(Goods* dragGoods, _MyTitleEnum hitTitle);
    // The front-most mouth under the food that eats it: `eatFood` runs with it, `initCall` once the
    // food has shrunk away.
    bool _HitMouth(eng::Collider* food, CallBack<IDropTarget*> eatFood, CallBack<> initCall, bool isRebuild);
    // The bin's swallow without its sound and without marking the bin as visited: the item slides
    // to the bin's child 0, its collider goes off, it shrinks away, the lid closes 0.5 s later,
    // `callBack` runs and then the item hears OnInTrash. `scale` and `flag` are not read.
    void _HitTrash(eng::Transform* trash, eng::GameObject* obj, float scale, bool flag, CallBack<> callBack);
    // Closes the bin's lid ("Gaizi") 0.5 s from now.
    void _ResetTrash(eng::Transform* trash);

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
