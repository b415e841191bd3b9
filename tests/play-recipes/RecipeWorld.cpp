/*
 * Puts together the objects the recipe tests play with, component by component. `base`, `piece`
 * and `plain` follow one path: create the object switched off, add its kind of food, then hand it
 * to `started`, which adds the shared components, sets the home, switches it on and runs a step.
 * That order matters, because the start reads the kind and the collider as they are at that
 * moment. The result template goes into the food table of the scene globals, where the game code
 * can find it, and `release` plays a finger by raising the item's own touch events.
 */
#include "RecipeWorld.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/characters/FoodTitle.h"
#include "game/play/food/StackFood.h"
#include "game/play/input/DragMoveCam.h"

namespace recipetest {

// The table belongs to the shared `MyGlobal` instance, so it is emptied before the early return:
// `withResult` false means an empty table, not one left filled by an earlier world.
RecipeWorld::RecipeWorld(bool withResult) {
    tt::MyGlobal* global = tt::MyGlobal::Instance();
    global->myFood.clear();
    if (!withResult) return;
    const nlohmann::json burger = {
        {"name", "Burger"},
        {"components",
         {{{"type", "SpriteRenderer"}},
          {{"type", "BoxCollider"}, {"size", {1, 1, 1}}},
          {{"type", "FoodTitle"}, {"foodType", "stackFood"}},
          {{"type", "StackFood"}},
          {{"type", "Food"}, {"hitTitles", {"ground", "food"}}, {"canRebuild", false}},
          {{"type", "DragMoveCam"}}}}};
    auto tpl = std::make_shared<eng::Template>(burger, "Burger.prefab.json");
    tpl->setResourcePath("Food/Burger");
    global->myFood[tt::FoodEnum::stackFood] = tpl;
}

// Needs a `Food` or a type derived from it on the object already, since the `getComponent` result
// is used without a null check. The object must still be switched off, so that the kind is in
// place when the components start.
void RecipeWorld::started(eng::GameObject* object, tt::FoodEnum kind, eng::Transform* under) {
    object->addComponent<eng::SpriteRenderer>();
    object->addComponent<eng::BoxCollider>()->setSize({0.6f, 0.6f, 1});
    object->addComponent<tt::DragMoveCam>();
    object->addComponent<tt::FoodTitle>()->foodType = kind;
    auto* food = object->getComponent<tt::Food>();
    food->Reset();
    // Set after `Reset()`, so the zero offset holds whatever the reset puts there.
    food->offset = {0, 0, 0};
    if (under) {
        object->transform()->setParent(under);
        // The parent is set directly, without a drop, so the count is raised by hand here. Two
        // pieces built on one plate add 2; a parent without a `Vessel` gets the child but no
        // count.
        if (auto* vessel = under->gameObject()->getComponent<tt::Vessel>()) vessel->itemCount += 1;
    }
    object->setActive(true);
    step();
}

tt::Vessel* RecipeWorld::plate(const std::string& name, eng::Vector3 pos) {
    eng::GameObject* object = world().create(name, floor());
    object->transform()->setPosition(pos);
    // The two outline points at x -1 and 1 span the same width as the 2 wide collider below, and
    // their number must match `pointCount`.
    for (float x : {-1.0f, 1.0f}) world().create("p", object)->transform()->setLocalPosition({x, 0, 0});
    auto* coll = object->addComponent<eng::BoxCollider2D>();
    coll->setSize({2, 0.4f});
    // Half the height of 0.4, so the collider reaches from the object's own y up to 0.4 above it.
    coll->setOffset({0, 0.2f});
    auto* vessel = object->addComponent<tt::Vessel>();
    vessel->Mytitle = tt::_MyTitleEnum::food;
    vessel->pointCount = 2;
    vessel->putInEase = eng::Ease::Linear;
    step();
    return vessel;
}

tt::StackFood_StackTarget* RecipeWorld::base(const std::string& name, eng::Vector3 pos, float depth,
                                             eng::Transform* under) {
    eng::GameObject* object = world().create(name, floor());
    object->setActive(false);  // the kind is set before the title lists the collider
    object->transform()->setPosition(pos);
    world()
        .create(tt::StackFood_StackTarget::kUpFoodName, object)
        ->transform()
        ->setLocalPosition({0, kBunY, 0});
    auto* b = object->addComponent<tt::StackFood_StackTarget>();
    b->nextFoodY = kLayer;
    started(object, tt::FoodEnum::hamburger_Bread, under);
    b->this_Coll()->setSize({1, 0.4f, depth});
    // With the centre at 0.2 and a height of 0.4 the box stands on the base's origin; a depth of
    // 30 reaches from z -15 to 15.
    b->this_Coll()->setCenter({0, 0.2f, 0});
    // The start read the collider before the test shaped it.
    b->thisCollStartCenter = b->this_Coll()->center();
    // Centre and size are stored again as a pair, so a later return to the start values gives the
    // shape set here.
    b->thisCollStartSize = b->this_Coll()->size();
    return b;
}

tt::StackFood_FoodItem* RecipeWorld::piece(const std::string& name, eng::Vector3 pos, tt::Vessel* plate) {
    eng::GameObject* object = world().create(name, floor());
    object->setActive(false);
    object->transform()->setPosition(pos);
    auto* p = object->addComponent<tt::StackFood_FoodItem>();
    p->stackedMoveY = kLayer;
    // Without a plate the null parent leaves the piece under the floor, where `create` put it.
    started(object, tt::FoodEnum::hamburger_Piece, plate ? plate->transform() : nullptr);
    return p;
}

tt::Food* RecipeWorld::plain(const std::string& name, eng::Vector3 pos, tt::FoodEnum kind,
                             tt::Vessel* plate) {
    eng::GameObject* object = world().create(name, floor());
    object->setActive(false);
    object->transform()->setPosition(pos);
    auto* f = object->addComponent<tt::Food>();
    started(object, kind, plate ? plate->transform() : nullptr);
    return f;
}

std::vector<eng::GameObject*> RecipeWorld::layers(tt::StackFood_StackTarget* base) {
    std::vector<eng::GameObject*> out;
    // Null means there is no layer parent on this base, which gives an empty list.
    eng::Transform* par = base->stackedFoodPar.get();
    if (!par) return out;
    for (int i = 0; i < par->childCount(); ++i) out.push_back(par->child(i)->gameObject());
    return out;
}

std::vector<eng::GameObject*> RecipeWorld::results() const {
    std::vector<eng::GameObject*> out;
    // Searches the current engine by component, not by name or by floor.
    for (tt::StackFood* made : eng::Engine::current().findObjectsOfType<tt::StackFood>())
        out.push_back(made->gameObject());
    return out;
}

int RecipeWorld::playingCount(const std::string& name) {
    const std::vector<std::string> names = playing();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// The flag changes before its event in both halves, so listeners see the new state. No step
// follows the release: a test that checks something later than the event itself has to step on its
// own.
void RecipeWorld::release(tt::Goods* item, eng::Vector3 to) {
    item->touchOn = true;
    item->MyOnTouchDown.invoke();
    step();
    // A finger moves the item in x and y; it stays at the carried depth.
    item->transform()->setPosition({to.x, to.y, item->transform()->position().z});
    item->touchOn = false;
    item->MyOnTouchUp.invoke();
}

}  // namespace recipetest
