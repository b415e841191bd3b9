/*
 * Seats hats, glasses and masks on a head and tracks which kinds are worn. On the InVessel path
 * PutInSthList takes the new item in and picks out worn ones of a matching kind, DropDisplaced
 * sends those away, and HowDoInVessel places the new item and rebuilds the kinds. hatGoodss holds
 * the items and wearTouShiType their kinds; the two must agree, because refusing and displacing
 * both rest on Wears. The listeners set up in start adjust an item as it comes and goes. Handles
 * are tested again after events, which can destroy the head or the item.
 */
#include "game/play/characters/CharaTouVessel.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/core/DelayToInvoke.h"
#include "game/framework/core/FindHelper.h"
#include "game/framework/core/MyUtil.h"
#include "game/play/characters/CharaSlotSearch.h"
#include "game/play/characters/Character.h"
#include "game/play/characters/CharacterFaces.h"
#include "game/play/goods/Goods.h"
#include "game/play/goods/HitSth.h"
#include "game/play/goods/TouShi.h"

namespace tt {
namespace {
eng::ComponentRegistration<CharaTouVessel> registration("CharaTouVessel");

// One row of the placement: the order inside the character and the local target.
struct HeadRow {
    int order;
    float z;
};
// A lower z lies further forward, and the z steps of the four wear rows agree with their orders:
// glasses (40, -0.04), hat (30, -0.03), eye mask (29, -0.02), face mask (28, -0.01).
constexpr HeadRow kHatRow{30, -0.03f};
constexpr HeadRow kGlassesRow{40, -0.04f};
constexpr HeadRow kEyeMaskRow{29, -0.02f};
constexpr HeadRow kFaceMaskRow{28, -0.01f};
constexpr HeadRow kOtherRow{30, -0.01f};

bool Lists(const std::vector<_MyTitleEnum>& titles, _MyTitleEnum title) {
    return std::find(titles.begin(), titles.end(), title) != titles.end();
}

// The kinds an item counts as on a head: its own kinds once each, or a hat for any other item.
std::vector<TouShiType> KindsOf(Goods* item) {
    auto* wear = dynamic_cast<TouShi*>(item);
    if (!wear) return {TouShiType::hat};
    // Repeats are dropped and the order is kept: hat, glasses, hat gives hat, glasses.
    std::vector<TouShiType> kinds;
    for (TouShiType k : wear->touShiTypes)
        if (std::find(kinds.begin(), kinds.end(), k) == kinds.end()) kinds.push_back(k);
    return kinds;
}

// `point`'s place in `space`'s local frame.
eng::Vector3 LocalIn(eng::Transform* space, eng::Transform* point) {
    // A missing point counts as the origin of `space`, so callers need no test of their own.
    if (!point || point == space) return eng::Vector3(0.0f);
    // A direct child already holds the answer; a deeper point has to go through world space.
    if (point->parent() == space) return point->localPosition();
    return space->inverseTransformPoint(point->position());
}
}  // namespace

eng::Transform* CharaTouVessel::HitPointTf() {
    // The flag allows one search only, so a head without the point logs once. If a found point is
    // destroyed later, the head itself takes its place.
    if (!hitPointLookedUp_) {
        hitPointLookedUp_ = true;
        _hitHeadTf = FindHelper::FindChild(transform(), kHitPointName);
        if (!_hitHeadTf)
            eng::Log::error("CharaTouVessel '" + gameObject()->path() + "': no \"" + kHitPointName +
                            "\"; the head itself holds its hats");
    }
    return _hitHeadTf ? _hitHeadTf.get() : transform();
}

bool CharaTouVessel::Wears(TouShiType kind) const {
    return std::find(wearTouShiType.begin(), wearTouShiType.end(), kind) != wearTouShiType.end();
}

bool CharaTouVessel::CanInVessel(Goods* inGoods) {
    if (!inGoods || !canHitVessel || !gameObject()->activeInHierarchy()) return false;
    const eng::BoxCollider* coll = inGoods->this_Coll();
    if (!HitSth::IsLive(coll)) return false;
    const eng::Bounds bounds = coll->bounds();
    // Covering either the head's origin or the glasses point is enough.
    const bool over = MyUtil::Contains_IgnoreZ(bounds, transform()->position()) ||
                      (glassesPoint && MyUtil::Contains_IgnoreZ(bounds, glassesPoint->position()));
    if (!over) return false;
    // With canOverride on, a clash is settled by displacing the worn item and not by refusing the
    // new one.
    if (canOverride) return true;
    // One shared kind is enough to refuse: a head wearing a hat turns away an item that is both
    // hat and glasses, but takes plain glasses.
    if (auto* wear = dynamic_cast<TouShi*>(inGoods))
        return std::none_of(wear->touShiTypes.begin(), wear->touShiTypes.end(),
                            [this](TouShiType k) { return Wears(k); });
    return !Wears(TouShiType::hat);
}

void CharaTouVessel::InVessel(Goods* inGoods, eng::Vector3 dropPos) {
    if (!inGoods) return;
    // Dropping items and raising events run code that may destroy this head or the new item, so
    // both are held by handle and tested before each further use.
    const eng::Handle<CharaTouVessel> self(this);
    const eng::Handle<Goods> item(inGoods);
    // The list of displaced items is complete before the first one drops, so later changes to
    // hatGoodss do not disturb this loop.
    for (const auto& displaced : PutInSthList(inGoods)) {
        if (!displaced) continue;
        DropDisplaced(displaced.get());
        if (!self) return;
        onVesselFull.invoke(displaced);
    }
    if (!self || !item) return;
    HowDoInVessel(item.get(), dropPos);
    if (!self || !item) return;
    onChildAddedTween.invoke(item);
}

std::vector<eng::Handle<eng::Transform>> CharaTouVessel::PutInSthList(Goods* inGoods) {
    std::erase_if(hatGoodss, [](const eng::Handle<Goods>& g) { return !g; });
    // An item put on again loses its earlier entry, so it is listed once and is not among the
    // older items searched below.
    std::erase_if(hatGoodss, [inGoods](const eng::Handle<Goods>& g) { return g.get() == inGoods; });
    ++itemCount;
    // Only the items worn before this one are searched, and each at most once: an item of two
    // kinds that both match one old item displaces it once and never finds itself.
    std::vector<eng::Handle<Goods>> older = hatGoodss;
    hatGoodss.emplace_back(inGoods);
    inGoods->transform()->setParent(transform());
    std::vector<eng::Handle<Goods>> out;
    // Each call displaces at most one item, the first match, and strikes it from both the working
    // copy and hatGoodss. It returns right after the erase, which makes the iterator invalid.
    auto takeFirst = [&](auto matches) {
        for (auto it = older.begin(); it != older.end(); ++it) {
            Goods* g = it->get();
            if (!g || !matches(g)) continue;
            out.push_back(*it);
            std::erase_if(hatGoodss, [g](const eng::Handle<Goods>& h) { return h.get() == g; });
            older.erase(it);
            return;
        }
    };
    if (auto* wear = dynamic_cast<TouShi*>(inGoods)) {
        // Say the head wears one item that is hat and glasses, plus a face mask. A new item of hat
        // and glasses displaces the first under hat; under glasses no older item matches any more,
        // and the mask stays.
        for (TouShiType kind : wear->touShiTypes) {
            if (!Wears(kind)) continue;
            takeFirst([kind](Goods* g) {
                auto* other = dynamic_cast<TouShi*>(g);
                return other ? other->IsKind(kind) : kind == TouShiType::hat;
            });
        }
    } else if (Wears(TouShiType::hat)) {
        takeFirst([](Goods* g) {
            auto* other = dynamic_cast<TouShi*>(g);
            return !other || other->IsKind(TouShiType::hat);
        });
    }
    std::vector<eng::Handle<eng::Transform>> displaced;
    const eng::Handle<CharaTouVessel> self(this);
    // Removal waits until every kind has been matched, because PutSthOutHead, the listener for
    // removed children, edits the wearTouShiType that the matching reads through Wears.
    for (const auto& g : out) {
        if (!g) continue;
        displaced.emplace_back(g->transform());
        GetOutVessel(g.get());
        if (!self) return displaced;
    }
    const eng::Handle<Goods> item(inGoods);
    // Set before the events, so that their listeners already see this head as the item's vessel.
    inGoods->parentVessel = this;
    inGoods->onInVessel.invoke(eng::Handle<Vessel>(this));
    if (item) onChildAdded.invoke(item);
    return displaced;
}

eng::Transform* CharaTouVessel::PutInSth(Goods* inGoods) {
    if (!inGoods) return nullptr;
    // Displaced items are dropped here, so the null answer leaves none for the caller to deal
    // with.
    for (const auto& displaced : PutInSthList(inGoods))
        if (displaced) DropDisplaced(displaced.get());
    return nullptr;
}

void CharaTouVessel::DropDisplaced(eng::Transform* item) {
    // The target lies kDropSide nearer to world x 0 for an item further out than that: from x 2 it
    // is 2 - kDropSide, from x -2 it is -2 + kDropSide. Its y is that of the head's parent, or of
    // the head if it has none.
    const float x = item->position().x;
    eng::Transform* owner = transform()->parent();
    const float y = (owner ? owner : transform())->position().y;
    HitSth::Instance()->LastTfReInVessel(item, {x > 0 ? x - kDropSide : x + kDropSide, y});
}

void CharaTouVessel::HowDoInVessel(Goods* inGoods, eng::Vector3 /*dropPos*/) {
    if (!inGoods) return;
    CharacterFaces::SmileUnlessBusy(Chara(), false);
    const eng::Handle<Goods> item(inGoods);
    eng::Transform* tf = inGoods->transform();
    // Parent, parentVessel and the hatGoodss entry are set here again, so the method also works
    // for an item that did not come through PutInSthList; the none_of test prevents a second
    // entry.
    tf->setParent(transform());
    inGoods->move_Tween.kill();
    inGoods->parentVessel = this;
    if (std::none_of(hatGoodss.begin(), hatGoodss.end(),
                     [inGoods](const eng::Handle<Goods>& g) { return g.get() == inGoods; }))
        hatGoodss.push_back(item);
    onChildAdded.invoke(item);
    if (!item) return;
    // Placing comes after the listeners, so the parent, sorting order and tween chosen here are
    // the ones that last.
    Place(inGoods, dynamic_cast<TouShi*>(inGoods));
    // The kinds follow what is worn: one entry per kind of each item on the head.
    wearTouShiType.clear();
    for (const auto& g : hatGoodss)
        if (g)
            for (TouShiType k : KindsOf(g.get())) wearTouShiType.push_back(k);
    inGoods->rotateTween.kill();
    inGoods->rotateTween = eng::Tweens::rotateLocal(tf, {0, 0, 0}, kPlaceSeconds);
}

void CharaTouVessel::Place(Goods* item, TouShi* wear) {
    eng::Transform* tf = item->transform();
    eng::Transform* hatPoint = HitPointTf();
    // Hat targets are given in the hat point's frame, so hatAt is subtracted to get back to the
    // head's origin. With the hat point at y 0.5 and the item's \"Point\" at y 0.1, unscaled and
    // unrotated, the target y is -0.6; that is -0.1 on the head, and the item's point meets the
    // origin.
    const eng::Vector3 hatAt = LocalIn(transform(), hatPoint);
    // A later call replaces the parent, order and tween of an earlier one, so for an item of
    // several kinds the last matching row wins: eye mask plus face mask ends with order 28 and z
    // -0.01.
    auto place = [&](eng::Transform* parent, HeadRow row, eng::Vector3 target) {
        tf->setParent(parent);
        item->SetThisSortingOrder(row.order);
        target.z += row.z;
        item->move_Tween.kill();
        item->move_Tween = eng::Tweens::moveLocal(tf, target, kPlaceSeconds);
    };
    if (!wear) {
        place(hatPoint, kOtherRow, eng::Vector3(0.0f) - hatAt);
        return;
    }
    eng::Transform* point = tf->find(TouShi::kPointName);
    const eng::Vector3 p = point ? point->localPosition() : eng::Vector3(0.0f);
    // A hat that lists Glasses among its hitTitles is seated as glasses are, and the hat row below
    // is skipped for it.
    const bool glassesLike = wear->IsKind(TouShiType::glasses) ||
                             (wear->IsKind(TouShiType::hat) && Lists(wear->hitTitles, _MyTitleEnum::Glasses));
    const bool anchored =
        glassesLike || wear->IsKind(TouShiType::eyeMask) || wear->IsKind(TouShiType::faceMask);
    if (anchored && !point)
        eng::Log::error("TouShi '" + wear->gameObject()->name() + "': no \"" + TouShi::kPointName +
                        "\"; its own origin sits at \"" + kGlassesName + "\"");
    // A hat without a "Point" stays where it was let go.
    if (wear->IsKind(TouShiType::hat) && !glassesLike && point)
        place(hatPoint, kHatRow, eng::Vector3(0.0f) - p - hatAt);
    // Taking p from g lays the item's own point on the glasses point: g at y 0.3 and p at y 0.1
    // put the item's origin at y 0.2.
    const eng::Vector3 g = LocalIn(transform(), glassesPoint.get());
    if (glassesLike) place(transform(), kGlassesRow, g - p);
    if (wear->IsKind(TouShiType::eyeMask)) place(transform(), kEyeMaskRow, g - p);
    if (wear->IsKind(TouShiType::faceMask)) place(transform(), kFaceMaskRow, g - p);
}

void CharaTouVessel::PutSthInHead(Goods* item) {
    auto* wear = dynamic_cast<TouShi*>(item);
    // An item that is not a TouShi needs no change here.
    if (!wear) return;
    wear->EnableColl(true);
    // What a character in the tray's strip wears cannot be taken off there (its worn collider
    // too, whatever order the listeners run in).
    if (Character* chara = Chara(); chara && chara->InStrip()) wear->SetCanDrag(false);
}

void CharaTouVessel::PutSthOutHead(Goods* item) {
    if (!item) return;
    std::erase_if(hatGoodss, [item](const eng::Handle<Goods>& g) { return !g || g.get() == item; });
    // One entry goes per kind, not all of them, so a kind that another worn item also brings
    // stays: with hat listed twice, one hat remains.
    for (TouShiType k : KindsOf(item)) {
        auto it = std::find(wearTouShiType.begin(), wearTouShiType.end(), k);
        if (it != wearTouShiType.end()) wearTouShiType.erase(it);
    }
    // The container the character occupies is full: the item must not drop back into it.
    if (eng::Transform* owner = transform()->parent())
        if (Vessel* seat = owner->gameObject()->getComponentInParent<Vessel>(true))
            if (seat->maxCount > 0 && seat->itemCount >= seat->maxCount)
                for (eng::Collider2D* coll : seat->gameObject()->getComponents<eng::Collider2D>())
                    item->wasInVessels.emplace_back(coll);
    if (auto* wear = dynamic_cast<TouShi*>(item)) wear->EnableColl(false);
}

void CharaTouVessel::start() {
    CharaVessel::start();
    glassesPoint = transform()->find(kGlassesName);
    if (!glassesPoint)
        eng::Log::error("CharaTouVessel '" + gameObject()->path() + "': no \"" + kGlassesName +
                        "\"; glasses and masks sit at the head's origin");
    // Both listeners are in place before the delayed PutOnAuthored runs, so child events raised
    // while the authored items are put on reach them.
    headSubscriptions_ +=
        onChildAdded.subscribe([this](const eng::Handle<Goods>& item) { PutSthInHead(item.get()); });
    headSubscriptions_ +=
        onChildRemoved.subscribe([this](const eng::Handle<Goods>& item) { PutSthOutHead(item.get()); });
    CoroutineUtils::StartCoroutine_z(
        DelayToInvoke::DelayToInvokeDoEndFrame(this, [this] { PutOnAuthored(); }));
}

void CharaTouVessel::PutOnAuthored() {
    // What the head wears is rebuilt from the items below it, whatever counts the scene gave.
    itemCount = 0;
    hatGoodss.clear();
    wearTouShiType.clear();
    PutOnItemsBelow();
}

void CharaTouVessel::Reset() {
    onlyInclude = true;
    Mytitle = _MyTitleEnum::characters_Tou;
    maxCount = 1;
}

// Looks through the heads of all characters, front first, and gives the item to the first that
// passes. Only the head's origin is tested for cover, not the glasses point as in CanInVessel.
bool CharaTouVessel::HitTou(eng::Collider* coll) {
    if (!HitSth::IsLive(coll)) return false;
    Goods* item = coll->gameObject()->getComponent<Goods>();
    if (!item || !item->canHitCharacter) return false;
    const bool isWear = dynamic_cast<TouShi*>(item) != nullptr;
    const eng::Bounds bounds = coll->bounds();
    for (const auto& handle : CharaSlotSearch::SortedByZ(_MyTitleEnum::characters_Tou)) {
        auto* head = dynamic_cast<CharaTouVessel*>(handle.get());
        if (!head || !head->isActiveAndEnabled() || !head->canHitVessel) continue;
        // A carried character's own head lies below the collider's transform; without this line
        // the character could be put on its own head.
        if (head->transform()->isChildOf(coll->transform())) continue;
        if (!MyUtil::Contains_IgnoreZ(bounds, head->transform()->position())) continue;
        // Only an item that is not a TouShi is turned away here, as it would count as a second
        // hat; a TouShi goes on to InVessel, where worn items of its kinds are displaced.
        if (!head->canOverride && head->Wears(TouShiType::hat) && !isWear) continue;
        // The loop runs over the registry's own list, so it ends with this call and cannot be
        // upset by a change that InVessel brings about.
        head->InVessel(item);
        return true;
    }
    return false;
}

}  // namespace tt
