/*
 * Lists every collider on the object under foodType when enabled and removes them under the same
 * field when disabled, so foodType must not change in between or the old kind keeps them.
 */
#include "game/play/characters/FoodTitle.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/play/characters/FoodColliders.h"

namespace tt {
namespace {
eng::ComponentRegistration<FoodTitle> registration("FoodTitle");
}  // namespace

void FoodTitle::onEnable() {
    for (eng::Collider* coll : gameObject()->getComponents<eng::Collider>())
        FoodColliders::Add(foodType, coll);
}

void FoodTitle::onDisable() {
    for (eng::Collider* coll : gameObject()->getComponents<eng::Collider>())
        FoodColliders::Remove(foodType, coll);
}

}  // namespace tt
