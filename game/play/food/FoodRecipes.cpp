/*
 * Decides whether a released food combines with another and carries the combination out.
 * CompoundFood() looks for the first qualifying partner that overlaps, starts both items shrinking
 * and leaves the rest to the FinishCombination() task, which makes the result and sends both items
 * home. StackFood() searches in a similar way but hands the piece to the burger base. Both sort
 * the shared registry before searching, and both finish their refusals before changing an item, so
 * a false return leaves the items as they were.
 */
#include "game/play/food/FoodRecipes.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/QuaternionMath.h"
#include "engine/tween/Tweens.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/Binding.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/core/MyUtil.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/characters/FoodTitle.h"
#include "game/play/food/Food.h"
#include "game/play/food/StackFood_FoodItem.h"
#include "game/play/food/StackFood_StackTarget.h"
#include "game/play/goods/HitSth.h"
#include "game/play/goods/IDropTarget.h"

namespace tt {
namespace {

// Stateless: one instance serves every engine.
Binding<IFoodRecipes> binding([]() -> IFoodRecipes* {
    static FoodRecipes recipes;
    return &recipes;
});

// Shared by the slide and both shrinks so that they end together, which lets the task wait for
// just one of them.
constexpr float kCombineSeconds = 0.2f;
// The result is drawn just in front of the partner it replaces.
constexpr float kResultNearer = 0.01f;

// Accepts null, so a log line can be built for a missing collider too.
std::string nameOf(const eng::Collider* coll) {
    return coll ? coll->gameObject()->name() : std::string("?");
}

// What a combination needs once the carried food has shrunk away.
struct Combination {
    // Held as handles because either item may be destroyed during the shrink; each is tested
    // before it is sent home.
    eng::Handle<Goods> carried;
    eng::Handle<Goods> partner;
    // Shared ownership keeps the template alive until the result is made.
    std::shared_ptr<eng::Template> result;
    std::string resultKey;
    eng::Vector3 position;
    // Null stands for the room's root, which is also used if the parent is destroyed during the
    // wait.
    eng::Handle<eng::Transform> parent;
    int sortingOrder = 0;
    eng::Vector3 scale{1.0f};
};

// Both parameters are taken by value, since the coroutine outlives the CompoundFood() call that
// starts it.
eng::Task FinishCombination(eng::Tween shrink, Combination c) {
    // Nothing below runs unless the wait yields true.
    if (!co_await shrink) co_return;
    MyGlobal* global = MyGlobal::Instance();
    // A partner that lay in a container was taken out of it: the result is not entered there (the
    // container would count a child it never took), so it rests in the room instead.
    eng::Transform* parent = c.parent ? c.parent.get() : global->ActiveScene_Tf();
    if (eng::GameObject* made = GameObjectPool::Instance()->CreateObject(
            c.resultKey, c.result, c.position, eng::QuaternionMath::identity(), parent)) {
        eng::Log::info("FoodRecipes: made '" + made->path() + "' of kind '" + c.resultKey + "'");
        made->transform()->setLocalScale(c.scale);
        // A result that is no item still gets the partner's order, through a sprite renderer on
        // its own object.
        if (auto* goods = made->getComponent<Goods>())
            goods->SetThisSortingOrder(c.sortingOrder);
        else if (auto* renderer = made->getComponent<eng::SpriteRenderer>())
            renderer->setSortingOrder(c.sortingOrder);
    }
    // Both ingredients go home instead of being destroyed here. For a Food this passes through
    // RebuildReset(), which brings the scale back from 0 to 1.
    if (Goods* carried = c.carried.get()) carried->RebuildAndInVessel();
    if (Goods* partner = c.partner.get()) partner->RebuildAndInVessel();
}

}  // namespace

void FoodRecipes::SortRegistry() {
    for (auto& [kind, list] : DontDestory::Instance()->AllFoodTitleColl)
        std::stable_sort(list.begin(), list.end(),
                         [](const eng::Handle<eng::Collider>& a, const eng::Handle<eng::Collider>& b) {
                             // A live collider sorts before a destroyed one, and two destroyed
                             // ones count as equal, which keeps the strict weak ordering that
                             // stable_sort requires. Depths 2, destroyed, -1 become -1, 2,
                             // destroyed.
                             if (!a || !b) return a && !b;
                             return a->transform()->position().z < b->transform()->position().z;
                         });
}

bool FoodRecipes::Qualifies(const eng::Collider* partner, const eng::Collider* carried) {
    if (!HitSth::IsLive(partner) || partner == carried) return false;
    const FoodTitle* title = partner->gameObject()->getComponent<FoodTitle>();
    if (!title || !title->canComplate) return false;
    // Only an item can shrink away and come back; one another finger holds stays with that finger.
    const Goods* goods = partner->gameObject()->getComponent<Goods>();
    if (!goods) {
        eng::Log::error("FoodRecipes: food collider '" + nameOf(partner) + "' is on no item; skipped");
        return false;
    }
    return !goods->touchOn;
}

// Partner kinds are tried in the map's key order, and depth decides only within one kind. An
// overlapping partner of an earlier kind therefore wins over a nearer one of a later kind.
bool FoodRecipes::CompoundFood(eng::Collider* food_Coll, const std::map<FoodEnum, FoodEnum>& targetFood,
                               const std::shared_ptr<eng::Template>& foodEffect) {
    if (targetFood.empty()) {
        eng::Log::info(kNoTarget);
        return false;
    }
    if (!HitSth::IsLive(food_Coll)) return false;
    Goods* carried = food_Coll->gameObject()->getComponent<Goods>();
    if (!carried) {
        eng::Log::error("FoodRecipes: '" + nameOf(food_Coll) + "' is not an item; nothing combines");
        return false;
    }
    MyGlobal* global = MyGlobal::Instance();
    SortRegistry();
    const auto& registry = DontDestory::Instance()->AllFoodTitleColl;
    const eng::Bounds bounds = food_Coll->bounds();
    for (const auto& [kind, resultKind] : targetFood) {
        auto list = registry.find(kind);
        if (list == registry.end()) continue;
        for (const auto& handle : list->second) {
            eng::Collider* partnerColl = handle.get();
            // Depth is left out of the overlap test because PickUp() moved the carried food to the
            // drag depth, away from the food lying in the room.
            if (!Qualifies(partnerColl, food_Coll) ||
                !MyUtil::Intersects_IgnoreZ(bounds, partnerColl->bounds()))
                continue;
            // The result's template is checked before anything moves: without one nothing combines.
            auto made = global->myFood.find(resultKind);
            if (made == global->myFood.end() || !made->second) {
                eng::Log::error("FoodRecipes: no food template of kind '" +
                                std::string(eng::enumName(resultKind).value_or("?")) + "' in \"Food\"; '" +
                                nameOf(food_Coll) + "' and '" + nameOf(partnerColl) + "' do not combine");
                // Ends the whole search: partners further down are not tried after a missing
                // template.
                return false;
            }
            Goods* partner = partnerColl->gameObject()->getComponent<Goods>();
            eng::Transform* partnerTf = partnerColl->transform();
            // A copy taken before anything moves; the slide, the effect and the result all use
            // this point.
            const eng::Vector3 at = partnerTf->position();

            AudioManager::Instance()->PlaySound(SoundType::compoundFood, false);
            food_Coll->setEnabled(false);
            // Food::MouseUp() has just started a tween to scale 1, which would work against the
            // shrink to 0 below.
            carried->KillTweens();
            carried->move_Tween = eng::Tweens::move(carried->transform(), at, kCombineSeconds);
            if (foodEffect)
                GameObjectPool::Instance()->CreateObject(foodEffect->name(), foodEffect, at,
                                                         eng::QuaternionMath::identity(),
                                                         global->ActiveScene_Tf());

            // The partner's pose and order are read now, before it leaves its container and
            // shrinks; read after the wait, its scale would be 0.
            Combination c;
            c.carried = carried;
            c.result = made->second;
            c.resultKey = std::string(eng::enumName(resultKind).value_or(""));
            // Smaller z is nearer: a partner at z 1.00 gives a result at 0.99.
            c.position = eng::Vector3(at.x, at.y, at.z - kResultNearer);
            c.scale = partnerTf->localScale();
            c.parent = partnerTf->parent();
            c.partner = partner;
            c.sortingOrder = partner->ThisSortingOrder();
            // Out of its container first, so that its respawn is not counted twice there, and its
            // collider off at once, so that no second food combines with it meanwhile.
            if (IDropTarget* vessel = IDropTarget::Of(partner->parentVessel)) {
                // Compared before GetOutVessel(), which may change the partner's parent. Clearing
                // c.parent sends the result to the room's root.
                if (partnerTf->parent() == vessel->TargetComponent().transform()) c.parent = nullptr;
                vessel->GetOutVessel(partner);
            }
            partnerColl->setEnabled(false);
            partner->KillTweens();
            partner->scaleTween = eng::Tweens::scale(partnerTf, 0.0f, kCombineSeconds);
            carried->scaleTween = eng::Tweens::scale(carried->transform(), 0.0f, kCombineSeconds);
            // The carried food's shrink stands for both, as the partner's started just before it
            // with the same length.
            CoroutineUtils::StartCoroutine_z(FinishCombination(carried->scaleTween, std::move(c)));
            return true;
        }
    }
    return false;
}

bool FoodRecipes::StackFood(Goods* foodItem, const std::shared_ptr<eng::Template>& foodEffect) {
    auto* piece = dynamic_cast<StackFood_FoodItem*>(foodItem);
    // Covers a null item as well as one of another type, since dynamic_cast yields null for both.
    if (!piece) return false;
    if (piece->compoundTarget.empty()) {
        eng::Log::info(kNoTarget);
        return false;
    }
    eng::Collider* pieceColl = piece->this_Coll();
    if (!HitSth::IsLive(pieceColl)) return false;
    SortRegistry();
    const auto& registry = DontDestory::Instance()->AllFoodTitleColl;
    const eng::Bounds bounds = pieceColl->bounds();
    for (const auto& [kind, resultKind] : piece->compoundTarget) {
        auto list = registry.find(kind);
        if (list == registry.end()) continue;
        for (const auto& handle : list->second) {
            eng::Collider* partnerColl = handle.get();
            if (!Qualifies(partnerColl, pieceColl) || !bounds.intersects(partnerColl->bounds())) continue;
            auto* base = partnerColl->gameObject()->getComponent<StackFood_StackTarget>();
            if (!base) {
                eng::Log::error("FoodRecipes: '" + nameOf(partnerColl) +
                                "' is listed as a burger partner of '" + piece->gameObject()->name() +
                                "' but is no burger base; skipped");
                // One wrongly set up partner is passed over, so a proper base further on can still
                // take the piece.
                continue;
            }
            AudioManager::Instance()->PlaySound(SoundType::compoundFood, false);
            // Switched off before the base takes over, so the piece is no longer hit while it is
            // being stacked.
            pieceColl->setEnabled(false);
            base->ToStack(piece, foodEffect);
            return true;
        }
    }
    return false;
}

}  // namespace tt
