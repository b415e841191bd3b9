/*
 * Carries an item through pick-up, release and return. start() records the home and wires the
 * touch events; a touch takes the item out of its vessel, and HitVessel() hands a dropped one to a
 * vessel or to the floor line. RebuildAndInVessel() runs once the bin has swallowed the item and
 * sends it to its vessel or the pool. The tween members are shared with HitSth, which starts
 * motions in them, so a new state first kills the old motions.
 */
#include "game/play/goods/Goods.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/Binding.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/core/MyConst.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/goods/HitSth.h"
#include "game/play/goods/IDropTarget.h"
#include "game/play/goods/IFloorLine.h"
#include "game/play/goods/IWaterVessel.h"
#include "game/play/goods/WaterMaterials.h"

namespace tt {
namespace {

eng::ComponentRegistration<Goods> registration("Goods");

// Index at which a bin-capable item's titles get `trash`.
constexpr std::size_t kTrashIndex = 2;
// A hit this close counts as holding the drop point.
constexpr float kInsideDistance = 0.01f;

bool contains(const std::vector<_MyTitleEnum>& titles, _MyTitleEnum title) {
    return std::find(titles.begin(), titles.end(), title) != titles.end();
}

}  // namespace

// The group is asked before the renderer, as in the setter, so both work on the same value; an
// item with neither answers 0.
int Goods::ThisSortingOrder() const {
    if (const eng::SortingGroup* group = this_SG.get()) return group->sortingOrder();
    if (const eng::SpriteRenderer* renderer = this_SR.get()) return renderer->sortingOrder();
    return 0;
}

void Goods::SetThisSortingOrder(int order) {
    if (eng::SortingGroup* group = this_SG.get())
        group->setSortingOrder(order);
    else if (eng::SpriteRenderer* renderer = this_SR.get())
        renderer->setSortingOrder(order);
}

void Goods::awake() {
    this_SG = gameObject()->getComponent<eng::SortingGroup>();
    this_SR = gameObject()->getComponent<eng::SpriteRenderer>();
    if (!this_SG && !this_SR)
        eng::Log::error("Goods '" + gameObject()->name() + "': no sorting group or sprite renderer to order");
}

void Goods::start() {
    TouchItem::start();
    // The flag keeps the first home when start() runs again. Position and scale are local, so they
    // are meaningful only together with startParent.
    if (!homeRecorded_) {
        eng::Transform* tf = transform();
        startPos = tf->localPosition();
        startParent = tf->parent();
        startScale = tf->localScale();
        startSortingOrder = ThisSortingOrder();
        homeRecorded_ = true;
    }
    if (canInTrash) {
        if (hitTitles.size() < kTrashIndex) {
            eng::Log::error("Goods '" + gameObject()->name() + "': hitTitles has " +
                            std::to_string(hitTitles.size()) + " entries, fewer than " +
                            std::to_string(kTrashIndex) + "; trash is added at the end");
            hitTitles.push_back(_MyTitleEnum::trash);
        } else {
            // HitVessel() tries titles from the back, so the position is a rank: {a, b, c} becomes
            // {a, b, trash, c}, where c beats the bin and the bin beats a and b.
            hitTitles.insert(hitTitles.begin() + kTrashIndex, _MyTitleEnum::trash);
        }
    }
    IDropTarget* home = FindParentVessel();
    parentVessel = home ? home->TargetHandle() : nullptr;
    // The home vessel's colliders count as already visited, so a drop made before the first
    // pick-up passes over them. OutVessel() clears the list.
    if (home)
        for (eng::Collider2D* coll : home->TargetComponent().gameObject()->getComponents<eng::Collider2D>())
            wasInVessels.emplace_back(coll);

    // A touch runs OutVessel before MouseDown.
    goodsSubscriptions_ += MyOnTouchDown.subscribe([this] { OutVessel(); });
    // HitSth raises OnInTrash when the item has finished shrinking into the bin.
    goodsSubscriptions_ += OnInTrash.subscribe([this] { RebuildAndInVessel(); });
    goodsSubscriptions_ += MyOnTouchDown.subscribe([this] { MouseDown(); });
    goodsSubscriptions_ += MyOnTouchUp.subscribe([this] { MouseUp(); });
    onOutVessel.addListener([this](const eng::Handle<Vessel>&) { LeaveWater(); });
}

// The test looks at the parent the item has right now, so materials change only if it still hangs
// under the water vessel when onOutVessel is raised. Inactive children are included.
void Goods::LeaveWater() {
    const eng::GameObject* parent = gameObject()->parent();
    if (!parent || !parent->getComponentInParent<IWaterVessel>(true)) return;
    if (!eng::Engine::current().findService<WaterMaterials>()) return;  // no water was ever drawn
    WaterMaterials& mats = WaterMaterials::Of();
    for (eng::SpriteRenderer* r : gameObject()->getComponentsInChildren<eng::SpriteRenderer>(true))
        if (r->material() == mats.WaterMat()) r->setMaterial(mats.SpriteDefaultMat());
}

IDropTarget* Goods::FindParentVessel() const {
    const eng::GameObject* parent = gameObject()->parent();
    return parent ? parent->getComponentInParent<IDropTarget>(true) : nullptr;
}

IDropTarget* Goods::ParentTarget() const {
    return IDropTarget::Of(parentVessel);
}

void Goods::OutVessel() {
    // A pending ground touch is cancelled, so an item already back in the hand does not report
    // one.
    if (fallDown_Coro) stopTask(fallDown_Coro);
    fallDown_Coro = {};
    // A living vessel handles the departure itself through GetOutVessel(). Without one, the item
    // resets its order and plays the motion here.
    if (IDropTarget* vessel = ParentTarget()) {
        vessel->GetOutVessel(this);
    } else {
        SetThisSortingOrder(0);
        OutVesselAnim();
    }
    // Cleared on pick-up, so the item may be dropped straight back into the vessel it has just
    // left.
    wasInVessels.clear();
}

// Movement stops so that it does not pull against the finger, while scale and rotation ease back
// to the home scale and upright in 0.2 s.
void Goods::OutVesselAnim() {
    moveX_Tween.kill();
    moveY_Tween.kill();
    move_Tween.kill();
    scaleTween.kill();
    scaleTween = eng::Tweens::scale(transform(), startScale, 0.2f);
    rotateTween.kill();
    rotateTween = eng::Tweens::rotate(transform(), {0, 0, 0}, 0.2f);
}

void Goods::HitVessel() {
    const eng::Vector3 p = transform()->position();
    HitVessel(eng::Vector2(p.x, p.y));
}

// Sorts the vessels under the drop point into those that hold it and those below it, then picks
// one. Holding vessels are ranked by title, lower ones by hit order, and the floor line takes the
// item when no vessel does.
void Goods::HitVessel(eng::Vector2 rayOrigin) {
    const eng::Vector2 origin = MyGlobal::Instance()->Fit_InScene(rayOrigin);
    const eng::Vector3 dropPos(origin.x, origin.y, 0);
    eng::BoxCollider* own = this_Coll();
    const eng::Vector3 ownSize = own ? own->bounds().size() : eng::Vector3(0.0f);

    struct Candidate {
        IDropTarget* target;
        DropTargetInfo info;
    };
    // Both lists keep the order of the ray's hits, which decides between equal candidates.
    std::vector<Candidate> inside;
    std::vector<Candidate> below;
    float groundDistance = -1;
    for (const auto& hit : eng::Physics2D::raycastAll(origin, {0, -1})) {
        eng::Collider2D* coll = hit.collider.get();
        if (!coll) continue;
        eng::GameObject* object = coll->gameObject();
        if (object->name() == IFloorLine::kGroundLineName) groundDistance = hit.distance;
        IDropTarget* vessel = object->getComponent<IDropTarget>();
        if (!vessel) continue;
        // Vessels entered since the last pick-up are skipped, which keeps a displaced item from
        // returning to the one that pushed it out.
        if (std::any_of(wasInVessels.begin(), wasInVessels.end(),
                        [coll](const eng::Handle<eng::Collider2D>& h) { return h.get() == coll; }))
            continue;
        if (!vessel->TargetComponent().enabled()) continue;
        const DropTargetInfo info = vessel->TargetInfo();
        const eng::Vector3 size = coll->bounds().size();
        // The item's size is divided by dragScale before it is compared. If dragScale were 1.25,
        // an item measuring 1 would need a vessel of at least 0.8; an exact fit passes.
        if (info.limitWidth && size.x < ownSize.x / MyConst::dragScale) continue;
        if (info.limitHeight && size.y < ownSize.y / MyConst::dragScale) continue;
        if (!contains(hitTitles, info.title)) continue;
        // An item that is itself a vessel, or carries one among its children, must not be dropped
        // into itself.
        if (object == gameObject() || object->transform()->isChildOf(transform())) continue;
        const bool holdsPoint = hit.distance < kInsideDistance;
        // Once the floor line has been met, later hits count only if they hold the drop point.
        // This depends on hits arriving from near to far.
        if (groundDistance >= 0 && !holdsPoint) continue;  // beyond the floor line
        (holdsPoint ? inside : below).push_back({vessel, info});
    }

    eng::Handle<Goods> self(this);
    if (inside.empty()) {
        // Used only when nothing holds the point. The first lower vessel wins, but one marked
        // onlyInclude is passed over unless its maxCount is 0.
        for (const Candidate& c : below)
            if (!c.info.onlyInclude || c.info.maxCount == 0) {
                c.target->InVessel(this, dropPos);
                return;
            }
    }
    // The last title is tried first: with hitTitles {rock, chair} and both under the point, the
    // chair gets the item. A vessel whose maxCount is 0 is skipped, and if no holding vessel
    // qualifies the item goes to the floor, not to a lower vessel.
    for (auto title = hitTitles.rbegin(); title != hitTitles.rend(); ++title)
        for (const Candidate& c : inside)
            if (c.info.title == *title && c.info.maxCount != 0) {
                c.target->InVessel(this, dropPos);
                return;
            }
    if (!self) return;
    if (IFloorLine* floor = Binding<IFloorLine>::Get())
        floor->DropDown(transform(), dropPos);
    else
        eng::Log::error("Goods '" + gameObject()->name() +
                        "': no floor line to fall to; it stays where it is");
}

void Goods::RebuildAndInVessel() {
    if (!canRebuild) {
        // The bin shrank the item to zero and switched its collider off, so both are put right
        // before the pool gets it back for its next use.
        transform()->setLocalScale(eng::Vector3(1.0f));
        if (eng::BoxCollider* coll = this_Coll()) coll->setEnabled(true);
        GameObjectPool::Instance()->MyDestory(gameObject());
        return;
    }
    eng::Handle<Goods> self(this);
    IDropTarget* home = FindParentVessel();
    parentVessel = home ? home->TargetHandle() : nullptr;
    if (home) {
        // An item whose parent is the bin cannot come back there, so the drop rule finds it a new
        // place from where it is, and the vessel that then holds it is told.
        if (home->TargetInfo().title == _MyTitleEnum::trash) {
            HitVessel();
            if (!self) return;
            if (IDropTarget* now = ParentTarget()) now->GoodsRebuiltInVessel(self);
        } else {
            home->InVessel(this);
        }
    }
    if (!self) return;
    // Placing the item may have started motions. They are stopped first, because the respawn reads
    // the current position and scale as its starting values.
    KillTweens();
    HitSth::Instance()->RebuildAnim(this_Coll(), ParentTarget());
}

void Goods::KillTweens() {
    rotateTween.kill();
    scaleTween.kill();
    moveX_Tween.kill();
    moveY_Tween.kill();
    move_Tween.kill();
}

void Goods::FallDown(float timer) {
    // Only the newest fall reports touching ground.
    if (fallDown_Coro) stopTask(fallDown_Coro);
    fallDown_Coro = startTask(FallDownAfter(timer));
}

eng::Task Goods::FallDownAfter(float timer) {
    co_await eng::waitForSeconds(timer);
    // The handle is cleared before the event, so a listener that calls FallDown() or OutVessel()
    // does not stop the task it is running in.
    fallDown_Coro = {};
    OnFallDown.raise();
}

void Goods::Reset() {
    eng::BoxCollider* coll = this_Coll();
    if (!coll) coll = gameObject()->addComponent<eng::BoxCollider>();
    const eng::Vector3 size = coll->size();
    coll->setSize({std::max(size.x, 0.5f), std::max(size.y, 0.5f), 1.0f});
    offset = {0, 0.2f, 0};
}

}  // namespace tt
