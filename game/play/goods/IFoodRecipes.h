#pragma once
// The two food-combining rules that goods release into, declared here and implemented by the food
// (FoodRecipes), which the goods build under. HitSth asks for them through Binding<IFoodRecipes>;
// see HitSth.h for what each one does.
#include <map>
#include <memory>

#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "game/framework/core/MyEnum.h"

namespace tt {

class Goods;

class IFoodRecipes {
public:
    virtual ~IFoodRecipes() = default;
    virtual bool CompoundFood(eng::Collider* food_Coll, const std::map<FoodEnum, FoodEnum>& targetFood,
                              const std::shared_ptr<eng::Template>& foodEffect) = 0;
    virtual bool StackFood(Goods* foodItem, const std::shared_ptr<eng::Template>& foodEffect) = 0;
};

}  // namespace tt
