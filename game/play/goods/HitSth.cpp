/*
 * Works out where items rest and runs their placing, binning and respawn motions. _HitRock() turns
 * a vessel's child points into an outline, picks x and then y on it, sorts the item by that height
 * and starts the motion. Sorting must come before the motion, since the end position takes over
 * the depth it leaves. Motions are stored in the item's tween members so that a later pick-up can
 * kill them. Questions about body slots and recipes go to bound services, and the boolean ones
 * answer false when none is bound.
 */
#include "game/play/goods/HitSth.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/Binding.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/core/MyConst.h"
#include "game/framework/core/MyHelper.h"
#include "game/framework/core/MyUtil.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/goods/Goods.h"
#include "game/play/goods/ICharaSlotSearch.h"
#include "game/play/goods/IFoodRecipes.h"

namespace tt {
namespace {

eng::ComponentRegistration<HitSth> registration("HitSth");

// Clamp that stays defined when the bounds cross (an outline narrower than the margin): the middle
// of the two bounds then.
float clampSpan(float value, float lo, float hi) {
    // With lo 1.2 and hi 0.8 the answer is 1.0 whatever the value.
    if (lo > hi) return (lo + hi) * 0.5f;
    return std::clamp(value, lo, hi);
}

std::vector<eng::Vector2> flat(const std::vector<eng::Vector3>& points) {
    std::vector<eng::Vector2> out;
    out.reserve(points.size());
    for (const auto& p : points) out.emplace_back(p.x, p.y);
    return out;
}

float nearestPointY(const std::vector<eng::Vector3>& points, float x, float y) {
    return MyHelper::pintoToPolygonMinDist({x, y}, flat(points)).y;
}

// The resting-motion hop: up to 0.5 above the resting height in 0.2 s, then down onto it in 0.15 s.
void applyHop(eng::Transform* tf, float startY, float restY, float elapsed) {
    // From startY 0 to restY 0 the peak is 0.5: the item is at 0.25 after 0.1 s, at 0.5 after 0.2
    // s, and from 0.35 s on it stays at 0.
    const float peak = restY + 0.5f;
    float y = restY;
    if (elapsed <= 0.2f)
        y = startY + (peak - startY) * eng::evaluateEase(eng::Ease::InOutSine, elapsed / 0.2f);
    else if (elapsed < 0.35f)
        y = peak + (restY - peak) * eng::evaluateEase(eng::Ease::InCubic, (elapsed - 0.2f) / 0.15f);
    MyUtil::SetLocalY(tf, y);
}

}  // namespace

// Gives the resting height at x on an outline of three or more points. If the polygon test sets
// isUp, the height it found is used; otherwise the result is the higher of the outline and the
// drop height.
float HitSth::GreaterThan2Point(const std::vector<eng::Vector3>& points, float x, float dropY) {
    bool isUp = false;
    eng::Vector3 hitPoint;
    MyHelper::IsInPolygon(eng::Vector3(x, dropY, 0), points, isUp, hitPoint);
    if (isUp) {
        // No edge spans x (x on the outline's extreme point): the nearest outline point's height,
        // never the search's "nothing found" value.
        if (hitPoint.y == std::numeric_limits<float>::lowest()) return nearestPointY(points, x, dropY);
        return hitPoint.y;
    }
    // Stops at the first point that reaches x and uses the edge leading to it, so the order of the
    // points matters. For an edge from (0, 1) to (2, 2) and x 1 the line is at 1.5: a drop at 0.5
    // rests at 1.5, a drop at 1.8 stays at 1.8.
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].x < x) continue;
        const eng::Vector3& a = points[i - 1];
        const eng::Vector3& b = points[i];
        // A vertical edge has no slope to divide by, so its higher end is used.
        const float lineY = b.x == a.x ? std::max(a.y, b.y) : a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y);
        return std::max(lineY, dropY);
    }
    // No point from the second on reaches x: rest on the nearest outline point's height.
    return std::max(nearestPointY(points, x, dropY), dropY);
}

void HitSth::_HitRock(eng::Collider* coll, IDropTarget* myVessel, eng::Vector3& endLocalPos) {
    if (!coll) return;
    _HitRock(coll, coll->transform()->position(), myVessel, endLocalPos);
}

void HitSth::_HitRock(eng::Collider* coll, eng::Vector3 dropPos, IDropTarget* myVessel,
                      eng::Vector3& endLocalPos) {
    if (!coll || !myVessel) {
        eng::Log::error("HitSth: a placement without an item collider or a vessel; skipped");
        return;
    }
    // The item must sit on the same object as the collider; parents are not searched.
    Goods* item = coll->gameObject()->getComponent<Goods>();
    if (!item) {
        eng::Log::error("HitSth: '" + coll->gameObject()->name() + "' is not an item; not placed");
        return;
    }
    eng::Transform* vesselTf = VesselTransform(myVessel);
    const eng::Vector3 V = vesselTf->position();
    const DropTargetInfo info = myVessel->TargetInfo();

    // The vessel's first pointCount children form the outline, in child order. A negative count
    // becomes 0, and one larger than the number of children is logged and cut down.
    int count = std::max(info.pointCount, 0);
    if (count > vesselTf->childCount()) {
        eng::Log::error("HitSth: vessel '" + vesselTf->gameObject()->name() + "' names " +
                        std::to_string(count) + " outline points but has " +
                        std::to_string(vesselTf->childCount()) + " children");
        count = vesselTf->childCount();
    }
    std::vector<eng::Vector3> points;
    for (int i = 0; i < count; ++i) points.push_back(vesselTf->child(i)->position());

    // Without outline points the item rests on the vessel's own position; a single point is used
    // as it is.
    float x = V.x;
    float y = V.y;
    if (count == 1) {
        x = points[0].x;
        y = points[0].y;
    } else if (count >= 2) {
        const eng::Vector2 nearest = MyHelper::pintoToPolygonMinDist({dropPos.x, dropPos.y}, flat(points));
        // The bounds start crossed, so lo > hi further down means that no span has been found yet.
        float lo = std::numeric_limits<float>::max();
        float hi = std::numeric_limits<float>::lowest();
        // For "nearby", the span is measured at the height of the nearest outline point, so the
        // item stays in the part of the outline where it was dropped.
        if (count > 2 && info.getXType == InVesselXType::nearby)
            MyHelper::FindMinMaxX({nearest.x, nearest.y, 0}, points, lo, hi);
        if (lo > hi) {  // two points, limitInVessel, or no crossing at the nearest point's height
            for (const auto& p : points) {
                lo = std::min(lo, p.x);
                hi = std::max(hi, p.x);
            }
        }
        if (!info.objInVessel) {
            // Only the item's middle has to stay within the span here; its sides may stick out.
            x = clampSpan(dropPos.x, lo + 0.01f, hi);
        } else {
            const std::optional<float> characterHalf = item->CharacterHalfWidth();
            // The carried collider is divided by dragScale to get the half width used for resting;
            // a character supplies its own half width.
            const float d = characterHalf ? *characterHalf : coll->bounds().extents.x / MyConst::dragScale;
            // With lo 0, hi 4 and d 0.5 the middle may lie from 0.51 to 3.5, so a drop at x 5
            // lands at 3.5. With hi 0.8 the bounds cross at 0.51 and 0.3: a character then sits at
            // 0.405, while another item goes to the nearest outline point.
            const float minX = lo + 0.01f + d;
            const float maxX = hi - d;
            if (characterHalf) {
                // A character fits an outline at least its half width wide; between that and its
                // whole width the clamp's bounds cross, and it sits in the middle of the span.
                x = hi - lo >= d ? clampSpan(dropPos.x, minX, maxX) : nearest.x;
            } else {
                // An item fits when the clamp's own bounds do not cross.
                x = minX <= maxX ? std::clamp(dropPos.x, minX, maxX) : nearest.x;
            }
        }
        if (count == 2) {
            // Two points make a plain line: from (0, 1) to (4, 3), x 1 gives y 1.5. The drop
            // height plays no part, unlike with a longer outline.
            const eng::Vector3& a = points[0];
            const eng::Vector3& b = points[1];
            y = b.x == a.x ? nearest.y : a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y);
        } else {
            y = GreaterThan2Point(points, x, dropPos.y);
        }
    }

    // From here on the place is relative to the vessel. z holds the height offset only until
    // sorting is done.
    endLocalPos = eng::Vector3(x - V.x, y - V.y, y - V.y);
    SortingGoods(myVessel, endLocalPos, item);
    eng::Transform* tf = item->transform();
    // Read back after sorting, so a moveLocal to this position ends at the depth the item now has.
    endLocalPos.z = tf->localPosition().z;

    float yT = y - V.y;
    // A character on a chair rests 0.6 lower. This changes yT, the target of the bounce and the
    // hop; endLocalPos keeps the outline height.
    if (info.title == _MyTitleEnum::chair && item->CharacterHalfWidth()) yT -= 0.6f;

    const eng::Ease ease = info.putInEase;
    // With Unset the caller gets endLocalPos and no motion is started or stopped here.
    if (ease == eng::Ease::Unset) return;
    item->moveY_Tween.kill();
    item->moveX_Tween.kill();
    // Other eases move all axes in one tween. OutBounce needs separate ones, because x takes 0.2 s
    // while y has its own timing.
    if (ease != eng::Ease::OutBounce) {
        item->move_Tween.kill();
        item->move_Tween = eng::Tweens::moveLocal(tf, endLocalPos, 0.2f).setEase(ease);
        return;
    }
    const float itemY = tf->position().y;
    // The time grows with the square root of the height: a fall of 4 takes 1 s and reports the
    // ground after 0.3 s, a fall of 1 takes 0.5 s and reports after 0.15 s. A drop of 0.5 or less,
    // or one from below the resting place, hops instead.
    if (itemY - y > 0.5f) {
        const float duration = std::sqrt(itemY - y) * 0.5f;
        item->moveY_Tween = eng::Tweens::moveLocalY(tf, yT, duration).setEase(eng::Ease::OutBounce);
        item->FallDown(Goods::kFallDownShare * duration);
    } else {
        // One driver tween of 1 s writes the hop into the local y, so killing moveY_Tween stops it.
        eng::Handle<eng::Transform> handle(tf);
        const float startY = tf->localPosition().y;
        // Running linearly from 0 to 1 in 1 s makes the tweened value equal to the elapsed
        // seconds, which is what applyHop() expects. The handle stops it writing to an item that
        // has gone.
        item->moveY_Tween = eng::Tweens::to([] { return 0.0f; },
                                            [handle, startY, yT](float elapsed) {
                                                if (handle) applyHop(handle.get(), startY, yT, elapsed);
                                            },
                                            1.0f, 1.0f, tf)
                                .setEase(eng::Ease::Linear);
    }
    item->moveX_Tween = eng::Tweens::moveLocalX(tf, x - V.x, 0.2f);
}

eng::Transform* HitSth::VesselTransform(IDropTarget* vessel) {
    return vessel->TargetComponent().transform();
}

bool HitSth::InSortingGroup(IDropTarget* vessel) {
    return vessel->TargetComponent().gameObject()->getComponentInParent<eng::SortingGroup>(true) != nullptr;
}

// A vessel without children contributes no depth offset.
float HitSth::Child0LocalZ(IDropTarget* vessel) {
    eng::Transform* tf = VesselTransform(vessel);
    return tf->childCount() > 0 ? tf->child(0)->localPosition().z : 0.0f;
}

void HitSth::SetWorldZ(eng::Transform* tf, float z) {
    MyUtil::SetZ(tf, z);
}

void HitSth::SetLocalZ(eng::Transform* tf, float z) {
    MyUtil::SetLocalZ(tf, z);
}

// Height decides depth in two ways. Outside a sorting group, world z becomes the resting height: a
// vessel at y 2 with an offset of 1 gives z 3. Inside one, the sorting order comes from the
// offset, and local z follows the vessel's zBaseType.
void HitSth::SortingGoods(IDropTarget* myVessel, eng::Vector3 endLocalPos, eng::Transform* stuff) {
    if (!myVessel || !stuff) return;
    if (!InSortingGroup(myVessel)) {
        SetWorldZ(stuff, endLocalPos.y + VesselTransform(myVessel)->position().y);
        return;
    }
    const int order = SortingOrderAt(endLocalPos.y);
    if (auto* group = stuff->gameObject()->getComponentInParent<eng::SortingGroup>(true))
        group->setSortingOrder(order);
    else if (auto* renderer = stuff->gameObject()->getComponent<eng::SpriteRenderer>())
        renderer->setSortingOrder(order);
    // An offset of 3 gives local z 0.1 for thisZ, and 0.6 for Child0Z if child 0 lies at 0.5.
    // Other base types leave z as it is.
    const InVesselZBaseType zBase = myVessel->TargetInfo().zBaseType;
    if (zBase == InVesselZBaseType::thisZ)
        SetLocalZ(stuff, endLocalPos.y / 30.0f);
    else if (zBase == InVesselZBaseType::Child0Z)
        SetLocalZ(stuff, endLocalPos.y / 30.0f + Child0LocalZ(myVessel));
}

void HitSth::_HitVessel_OnDrag(eng::Collider* coll, _MyTitleEnum hitTitle) {
    if (!coll) return;
    const eng::Vector3 p = coll->transform()->position();
    // Every vessel with this title under the item is told, not just the nearest.
    for (const auto& hit : eng::Physics2D::raycastAll({p.x, p.y}, {0, -1})) {
        eng::GameObject* object = hit.gameObject();
        IDropTarget* vessel = object ? object->getComponent<IDropTarget>() : nullptr;
        if (vessel && vessel->TargetInfo().title == hitTitle) vessel->HitSth_Drag();
    }
}

// Brings an item back in about 1.8 s: it waits 1 s at zero size, 0.5 above its place, grows for
// 0.5 s and drops for 0.3 s. Collider and vessel are blocked until Respawn() has finished.
void HitSth::RebuildAnim(eng::Collider* coll, IDropTarget* parentVessel) {
    if (!coll) return;
    Goods* item = coll->gameObject()->getComponent<Goods>();
    eng::Transform* tf = coll->transform();

    coll->setEnabled(false);
    if (parentVessel) parentVessel->SetVesselCanUse(false);
    eng::Vector3 p = tf->position();
    p.y += 0.5f;
    tf->setPosition(p);
    // The scale is read before it is set to zero, because it is the size the item grows back to.
    const eng::Vector3 scale = tf->localScale();
    tf->setLocalScale(eng::Vector3(0.0f));
    eng::Tween grow = eng::Tweens::scale(tf, scale, 0.5f).setDelay(1.0f);
    if (item) item->scaleTween = grow;
    // On the shared host, as the motion itself runs on whatever the item's object does meanwhile
    // (a room switched away from must not leave the item untouchable).
    CoroutineUtils::StartCoroutine_z(
        Respawn(grow, item, tf, coll, parentVessel ? parentVessel->TargetHandle() : nullptr));
}

// Handles are used because the item, its collider or its vessel may go away during the waits; they
// are tested after the motions.
eng::Task HitSth::Respawn(eng::Tween grow, eng::Handle<Goods> owner, eng::Handle<eng::Transform> tf,
                          eng::Handle<eng::Collider> coll, eng::Handle<Vessel> home) {
    if (!co_await grow || !tf) co_return;
    // Takes back the 0.5 that RebuildAnim() added, measured from where the item is now.
    eng::Tween down =
        eng::Tweens::moveY(tf.get(), tf->position().y - 0.5f, 0.3f).setEase(eng::Ease::OutBounce);
    if (owner) owner->moveY_Tween = down;
    if (!co_await down) co_return;
    // Touch and vessel are released last, so the item cannot be taken while it is still growing or
    // dropping.
    if (coll) coll->setEnabled(true);
    if (IDropTarget* target = IDropTarget::Of(home)) target->SetVesselCanUse(true);
}

// Finds a new place for an item pushed out of its vessel. It is moved under the scene first, loses
// its old order and tilt, and then goes through the normal drop rule from dropPos. An object that
// is not an item stays under the scene where it was.
void HitSth::LastTfReInVessel(eng::Transform* lastTf, eng::Vector2 dropPos) {
    if (!lastTf) return;
    lastTf->setParent(MyGlobal::Instance()->ActiveScene_Tf());
    Goods* goods = lastTf->gameObject()->getComponent<Goods>();
    if (!goods) {
        eng::Log::error("HitSth: displaced object '" + lastTf->gameObject()->name() + "' is not an item");
        return;
    }
    goods->SetThisSortingOrder(0);
    goods->rotateTween.kill();
    goods->rotateTween = eng::Tweens::rotate(lastTf, {0, 0, 0}, 0.2f);
    goods->HitVessel(dropPos);
}

// ---- body slots and food colliders ------------------------------------------------------

bool HitSth::IsLive(const eng::Collider* coll) {
    return coll && coll->isActiveAndEnabled();
}

namespace {
ICharaSlotSearch* slotSearch() {
    // The binding is looked up on each call, so a search bound later is picked up without further
    // wiring.
    ICharaSlotSearch* search = Binding<ICharaSlotSearch>::Get();
    if (!search) eng::Log::error("HitSth: no body-slot search is bound; no slot takes the item");
    return search;
}
}  // namespace

bool HitSth::HitCharaVessel(Goods* inGoods) {
    ICharaSlotSearch* search = slotSearch();
    return search && search->HitCharaVessel(inGoods);
}

bool HitSth::_HitMouth_OnDrag(eng::Collider* coll, eng::Handle<eng::Transform>& mouse_Tf) {
    // Cleared before the search is fetched, so the caller does not keep an old target when none is
    // bound.
    mouse_Tf = nullptr;
    ICharaSlotSearch* search = slotSearch();
    return search && search->HitMouthOnDrag(coll, mouse_Tf);
}

bool HitSth::_HitCharaVessel(Goods* dragGoods, _MyTitleEnum hitTitle) {
    ICharaSlotSearch* search = slotSearch();
    return search && search->HitCharaVesselInReach(dragGoods, hitTitle);
}

bool HitSth::_HitMouth(eng::Collider* food, CallBack<IDropTarget*> eatFood, CallBack<> initCall,
                       bool /*isRebuild*/) {
    ICharaSlotSearch* search = slotSearch();
    // Both callbacks are moved into the search, so they must not be used here afterwards.
    return search && search->HitMouth(food, std::move(eatFood), std::move(initCall));
}

// Collects live colliders of the wanted kinds whose bounds overlap the item's, ignoring depth.
// Results follow the order of foodTitle, and a kind listed twice gives its colliders twice. An
// inactive or null item finds nothing.
std::vector<eng::Handle<eng::Collider>> HitSth::_HitSthOnDrag(eng::Collider* coll,
                                                              const std::vector<FoodEnum>& foodTitle) {
    std::vector<eng::Handle<eng::Collider>> found;
    if (!IsLive(coll)) return found;
    const eng::Bounds bounds = coll->bounds();
    const auto& registry = DontDestory::Instance()->AllFoodTitleColl;
    for (FoodEnum kind : foodTitle) {
        auto it = registry.find(kind);
        if (it == registry.end()) continue;
        for (const auto& handle : it->second) {
            const eng::Collider* other = handle.get();
            if (IsLive(other) && MyUtil::Intersects_IgnoreZ(bounds, other->bounds())) found.push_back(handle);
        }
    }
    return found;
}

namespace {
IFoodRecipes* foodRecipes() {
    IFoodRecipes* recipes = Binding<IFoodRecipes>::Get();
    if (!recipes) eng::Log::error("HitSth: no food recipes are bound; nothing combines");
    return recipes;
}
}  // namespace

bool HitSth::_CompoundFood(eng::Collider* food_Coll, const std::map<FoodEnum, FoodEnum>& targetFood,
                           const std::shared_ptr<eng::Template>& foodEffect) {
    IFoodRecipes* recipes = foodRecipes();
    return recipes && recipes->CompoundFood(food_Coll, targetFood, foodEffect);
}

bool HitSth::_StackFood(Goods* foodItem, const std::shared_ptr<eng::Template>& foodEffect) {
    // Without bound recipes the answer is false, which a burger piece returns from ComplateFood()
    // unchanged.
    IFoodRecipes* recipes = foodRecipes();
    return recipes && recipes->StackFood(foodItem, foodEffect);
}

void HitSth::_HitHand_OnDrag(eng::Collider* coll, eng::Handle<eng::Transform>& hand_Tf) {
    hand_Tf = nullptr;
    ICharaSlotSearch* search = slotSearch();
    if (search) search->HitHandOnDrag(coll, hand_Tf);
}

void HitSth::_HitHand(eng::Transform* target_Tf, eng::GameObject* stuff) {
    if (ICharaSlotSearch* search = slotSearch()) search->HitHand(target_Tf, stuff);
}

bool HitSth::_HitTou(eng::Collider* coll, eng::Tween& tween, eng::Tween& moveX_Tween) {
    // Both tweens are handed back empty, whatever the search answers; it receives only the
    // collider.
    tween = {};
    moveX_Tween = {};
    ICharaSlotSearch* search = slotSearch();
    return search && search->HitTou(coll);
}

bool HitSth::_HitWing(eng::Collider* coll) {
    ICharaSlotSearch* search = slotSearch();
    return search && search->HitWing(coll);
}

// Swallows an object: x reaches the mouth after 0.3 s and y after 0.5 s, while the shrinking runs
// from 0.3 s to 0.8 s. Only when it ends do the callback and OnInTrash follow, and OnInTrash sends
// a started item home or to the pool.
void HitSth::_HitTrash(eng::Transform* trash, eng::GameObject* obj, float /*scale*/, bool /*flag*/,
                       CallBack<> callBack) {
    if (!trash || !obj) return;
    Goods* goods = obj->getComponent<Goods>();
    eng::Transform* tf = obj->transform();
    if (trash->childCount() > 0) {
        // Child 0 of the bin marks the mouth. Without it the object shrinks where it is, and the
        // rest of the sequence still runs.
        const eng::Vector3 mouth = trash->child(0)->position();
        eng::Tween moveY = eng::Tweens::moveY(tf, mouth.y, 0.5f);
        eng::Tween moveX = eng::Tweens::moveX(tf, mouth.x, 0.3f);
        if (goods) {
            // The earlier motions are killed before the members are overwritten; afterwards there
            // would be no handle left to stop them with.
            goods->moveY_Tween.kill();
            goods->moveX_Tween.kill();
            goods->moveY_Tween = moveY;
            goods->moveX_Tween = moveX;
        }
    } else {
        eng::Log::error("Bin '" + trash->gameObject()->name() + "': no child 0 to swallow items at");
    }
    // Switched off at once, so the object cannot be touched on its way in.
    // Goods::RebuildAndInVessel() or the respawn switches it on again.
    if (eng::Collider* coll = obj->getComponent<eng::Collider>()) coll->setEnabled(false);
    // The object or the bin may be gone when the shrinking ends, so the completion holds handles,
    // not pointers.
    eng::Handle<eng::GameObject> item(obj);
    eng::Handle<eng::Transform> bin(trash);
    eng::Tween shrink = eng::Tweens::scale(tf, 0.0f, 0.5f).setDelay(0.3f);
    shrink.onComplete([item, bin, callBack = std::move(callBack)] {
        if (!item) return;
        Goods* g = item->getComponent<Goods>();
        if (g) {
            g->moveY_Tween.kill();
            g->moveX_Tween.kill();
        }
        if (bin) HitSth::Instance()->_ResetTrash(bin.get());
        if (callBack) callBack();
        // The callback may have destroyed the item, so the handle is tested again before the event
        // is raised.
        if (item && g) g->OnInTrash.raise();
    });
    if (goods) {
        goods->scaleTween.kill();
        goods->scaleTween = shrink;
    }
}

void HitSth::_ResetTrash(eng::Transform* trash) {
    if (!trash) return;
    // Lets the lid slide back to local y 0 after half a second; a bin without this child is left
    // alone.
    if (eng::Transform* lid = trash->find("Gaizi")) eng::Tweens::moveLocalY(lid, 0.0f, 0.2f).setDelay(0.5f);
}

}  // namespace tt
