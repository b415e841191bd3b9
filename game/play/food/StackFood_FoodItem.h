#pragma once
// A burger piece: food that, let go on a burger base it meets, adds its own layer sprite to the
// base, raising the base's top bun by the layer's height, and goes back home.
#include <memory>

#include "engine/render/Sprite.h"
#include "game/play/food/Food.h"

namespace tt {

class StackFood_FoodItem : public Food {
public:
    // The layer this piece adds to a burger.
    std::shared_ptr<eng::Sprite> stackedFoodSpr;
    // The layer's height: how far the next layer and the top bun move up.
    float stackedMoveY = 0;

    bool ComplateFood() override;

    static void reflect(eng::FieldTable<StackFood_FoodItem>& t) {
        reflectFood(t);
        t.field("stackedFoodSpr", &StackFood_FoodItem::stackedFoodSpr)
            .field("stackedMoveY", &StackFood_FoodItem::stackedMoveY);
    }
};

}  // namespace tt
