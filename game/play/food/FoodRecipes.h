#pragma once
// The food-combining rules behind HitSth: the recipe rule, which turns a carried food and the
// partner it is released on into the recipe's result, and the burger stacking rule, which adds a
// carried piece's layer to the burger base it is released on. Both look for partners in the food
// registry (DontDestory::AllFoodTitleColl), whose lists they sort in place by world z, front-most
// first, and take the first partner that qualifies. It keeps no state between calls.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "game/play/goods/IFoodRecipes.h"

namespace tt {

class FoodRecipes final : public IFoodRecipes {
public:
    // The log line of a release with no recipe to try.
    static constexpr const char* kNoTarget = "没有要合成的目标";

    bool CompoundFood(eng::Collider* food_Coll, const std::map<FoodEnum, FoodEnum>& targetFood,
                      const std::shared_ptr<eng::Template>& foodEffect) override;
    bool StackFood(Goods* foodItem, const std::shared_ptr<eng::Template>& foodEffect) override;

    // Every registry list sorted by world z, smallest first; equal depths keep their order and
    // destroyed colliders go last.
    static void SortRegistry();

private:
    // Whether `partner` may take part: live, not the carried collider, its title allowing it, and
    // not in another finger.
    static bool Qualifies(const eng::Collider* partner, const eng::Collider* carried);
};

}  // namespace tt
