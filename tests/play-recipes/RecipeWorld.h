#pragma once
// The food tests' floor with what the recipe tests add: burger bases and pieces, a plate that
// counts what it holds, a result template of kind `stackFood` in the scene globals' food table,
// and the look-ups the checks need (the layers of a base, the results made, the sounds played).
#include <string>
#include <vector>

#include "game/play/food/StackFood_FoodItem.h"
#include "game/play/food/StackFood_StackTarget.h"
#include "game/play/vessels/Vessel.h"
#include "play-food/FoodWorld.h"

namespace recipetest {

class RecipeWorld : public foodtest::FoodWorld {
public:
    // The layer height of the pieces, and the base's starting next layer height.
    static constexpr float kLayer = 0.25f;
    // The top bun's starting local y.
    static constexpr float kBunY = 0.3f;

    // With `withResult`, a result template of kind `stackFood` is in the food table.
    explicit RecipeWorld(bool withResult = true);

    // A started base at `pos`: "UpFood" at (0, kBunY), collider 1 x 0.4 centred 0.2 up, `depth` deep;
    // at home under `under` (the floor when none), counted by it when it is a container.
    tt::StackFood_StackTarget* base(const std::string& name, eng::Vector3 pos, float depth = 30.0f,
                                    eng::Transform* under = nullptr);
    // A started burger piece with a layer of height kLayer, at home on `plate` when given.
    tt::StackFood_FoodItem* piece(const std::string& name, eng::Vector3 pos, tt::Vessel* plate = nullptr);
    // A started plain food of `kind`, at home on `plate` when given.
    tt::Food* plain(const std::string& name, eng::Vector3 pos, tt::FoodEnum kind,
                    tt::Vessel* plate = nullptr);
    // A plate (title `food`, two outline points 2 wide) standing at `pos`.
    tt::Vessel* plate(const std::string& name, eng::Vector3 pos);

    // The layers under the base's "StackedFoodPar", in child order.
    static std::vector<eng::GameObject*> layers(tt::StackFood_StackTarget* base);
    // The active results of the recipe made so far (objects named after the result template).
    std::vector<eng::GameObject*> results() const;
    // How many sounds of `name` play now.
    static int playingCount(const std::string& name);

    // A finger takes `item`, carries it to `to` (x and y; it keeps the carried depth) and lets go.
    void release(tt::Goods* item, eng::Vector3 to);

private:
    void started(eng::GameObject* object, tt::FoodEnum kind, eng::Transform* under);
};

}  // namespace recipetest
