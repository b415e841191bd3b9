#pragma once
// What kind of food an object is (a cookie, water, a burger piece). While enabled, its object's
// colliders are listed under that kind in DontDestory::AllFoodTitleColl, where kettles and
// machines look for cups and the recipes look for partners.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "game/framework/core/MyEnum.h"

namespace tt {

class FoodTitle final : public eng::Behaviour {
public:
    FoodEnum foodType = FoodEnum::other;
    // May take part in a recipe or a burger stack.
    bool canComplate = true;

    void onEnable() override;
    void onDisable() override;

    static void reflect(eng::FieldTable<FoodTitle>& t) {
        t.field("foodType", &FoodTitle::foodType).field("canComplate", &FoodTitle::canComplate);
    }
};

}  // namespace tt
