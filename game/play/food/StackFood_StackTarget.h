#pragma once
// A burger base: food whose layers grow with every burger piece let go on it. Each layer is a
// sprite "Food<n>" under "StackedFoodPar" at the base's next layer height, drawn above the one
// before; the top bun "UpFood" rises above the newest layer and the base's collider grows with the
// stack. Eaten or binned, it comes back empty. A base never combines into a stack itself.
#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/play/food/Food.h"

namespace tt {

class StackFood_FoodItem;

class StackFood_StackTarget : public Food {
public:
    static constexpr const char* kUpFoodName = "UpFood";
    static constexpr const char* kLayerParentName = "StackedFoodPar";
    static constexpr const char* kLayerPrefix = "Food";
    static constexpr int kLayerParentOrder = 5;

    // Local y at which the next layer goes.
    float nextFoodY = 0;
    int nowStackCount = 0;
    eng::Handle<eng::Transform> FoodUpItem;
    eng::Handle<eng::Transform> stackedFoodPar;
    float foodUpStartLocalY = 0;
    float startNextFoodY = 0;
    eng::Vector3 thisCollStartCenter{0.0f};
    eng::Vector3 thisCollStartSize{0.0f};

    void start() override;
    void RebuildAndInVessel() override;
    // Adds the piece's layer, raises the bun and the collider, and sends the piece home.
    void ToStack(StackFood_FoodItem* foodItem, const std::shared_ptr<eng::Template>& foodEffect);

    static void reflect(eng::FieldTable<StackFood_StackTarget>& t) {
        reflectFood(t);
        t.field("nextFoodY", &StackFood_StackTarget::nextFoodY)
            .field("stackedFoodPar", &StackFood_StackTarget::stackedFoodPar);
    }

private:
    // Back to no layers: bun, collider and next layer height as they started.
    void ClearStack();
};

}  // namespace tt
