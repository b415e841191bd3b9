#pragma once
// The registry of food colliders (DontDestory::AllFoodTitleColl): by food kind, every collider of
// an enabled FoodTitle, each at most once. Kinds keep their lists once made. Removing works while
// the engine shuts down too (the registry may be gone by then).
#include "engine/physics/Collider.h"
#include "game/framework/core/MyEnum.h"

namespace tt {

class FoodColliders {
public:
    static void Add(FoodEnum kind, eng::Collider* coll);
    static void Remove(FoodEnum kind, const eng::Collider* coll);
};

}  // namespace tt
