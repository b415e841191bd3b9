/*
 * Keeps the collider lists by food kind on DontDestory, adding a collider once and dropping it
 * together with dead handles of the same kind.
 */
#include "game/play/characters/FoodColliders.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/framework/core/SingletonRegistry.h"
#include "game/framework/shell/DontDestory.h"

namespace tt {

void FoodColliders::Add(FoodEnum kind, eng::Collider* coll) {
    if (!coll) return;
    auto& list = DontDestory::Instance()->AllFoodTitleColl[kind];
    const eng::Handle<eng::Collider> h(coll);
    if (std::find(list.begin(), list.end(), h) == list.end()) list.push_back(h);
}

void FoodColliders::Remove(FoodEnum kind, const eng::Collider* coll) {
    // Finds the manager through the registry instead of Instance(), so a removal ends quietly when
    // the engine, the registry or the manager is gone.
    if (!eng::Engine::exists()) return;
    auto* registry = eng::Engine::current().findService<SingletonRegistry>();
    auto* manager = registry ? static_cast<DontDestory*>(registry->get(typeid(DontDestory))) : nullptr;
    if (!manager) return;
    auto it = manager->AllFoodTitleColl.find(kind);
    if (it == manager->AllFoodTitleColl.end()) return;
    std::erase_if(it->second, [coll](const eng::Handle<eng::Collider>& h) { return !h || h.get() == coll; });
}

}  // namespace tt
