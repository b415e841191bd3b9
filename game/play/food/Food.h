#pragma once
// Food the child feeds to the characters: carried with the finger, let go over a mouth it is eaten
// (the body slots are asked first), over a recipe partner it is combined, and otherwise it lands
// in a container or on the floor. Eaten or binned, it comes back home at scale 1 with its first
// colour, telling its rebuild listeners once.
#include <map>

#include "engine/assets/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "game/framework/core/MyEnum.h"
#include "game/play/characters/IEdible.h"
#include "game/play/food/OnFoodRebuild.h"
#include "game/play/goods/Goods.h"

namespace tt {

class Vessel;

class Food : public Goods, public IEdible {
public:
    // The hand the food hovers this drag frame; none when no hand.
    eng::Handle<eng::Transform> hand_Tf;
    // The first sprite renderer's colour at start, given back when the food comes home.
    eng::Color startColor{1, 1, 1, 1};
    // Comes back home after a mouth has eaten it.
    bool canRebuild_Trash_Eat = true;
    bool canRebuild_Compound = true;
    // This food's recipes: partner kind -> result kind, from MyGlobal::compoundTarget at start.
    std::map<FoodEnum, FoodEnum> compoundTarget;
    OnFoodRebuild onFoodRebuild;

    // Combines the food with a recipe partner it was let go on; true when it was (and is gone).
    virtual bool ComplateFood();
    // A mouth ate it; nothing more happens here yet.
    void EatFoodCall(Vessel* /*target*/) override {}
    bool RebuildsAfterEating() const override { return canRebuild_Trash_Eat; }
    // Home pose, scale 1, first colour; the rebuild listeners hear it once and are dropped.
    void RebuildReset();

    void start() override;
    void OnTouchDrag() override;
    void MouseDown() override;
    void MouseUp() override;
    void RebuildAndInVessel() override;
    // Editor defaults: lands on floors, seats, shelves and plates; offered to mouths first.
    void Reset() override;

    static void reflect(eng::FieldTable<Food>& t) { reflectFood(t); }

protected:
    template <class T>
    static void reflectFood(eng::FieldTable<T>& t) {
        reflectGoods(t);
        t.field("canRebuild_Trash_Eat", &Food::canRebuild_Trash_Eat)
            .field("onFoodRebuild", &Food::onFoodRebuild);
    }

private:
    void BuildRecipes();
};

}  // namespace tt
