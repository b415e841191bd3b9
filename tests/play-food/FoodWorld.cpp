/*
 * Builds the cup and the kettle for the food tests, running a frame before handing each one back.
 * The cup is assembled while switched off and then activated, whereas the kettle gets its child
 * objects before its Kettle component is added.
 */
#include "FoodWorld.h"

#include "engine/physics/BoxCollider.h"
#include "engine/tween/TweenAnimation.h"

namespace foodtest {

tt::Cup* FoodWorld::cup(const std::string& name, eng::Vector3 pos, std::vector<std::string> drinks,
                        const std::string& full) {
    // Built switched off: the cup's kind is set before its title lists the collider.
    eng::GameObject* object = itemObject(name, pos, {0.5f, 0.5f}, nullptr, true);
    for (const std::string& d : drinks) {
        eng::GameObject* drink = world().create(tt::Cup::kDrinkPrefix + d, object);
        drink->setActive(d == full);
    }
    auto* c = finish<tt::Cup>(object, {0.5f, 0.5f}, false);
    // Emptiness comes from `full` alone, not from the children: drinks {"water"} with full
    // "coffee" would give a cup that counts as full but shows nothing. So `full` must be empty or
    // one of `drinks`.
    c->isEmpty = full.empty();
    c->offset = {0, 0, 0};
    object->setActive(true);
    step();
    return c;
}

tt::Kettle* FoodWorld::kettle(eng::Vector3 pos, const std::string& waterName) {
    eng::GameObject* object = itemObject("Kettle", pos, {0.8f, 0.8f});
    auto* item = object->addComponent<tt::Toys>();
    item->Reset();
    eng::GameObject* spout = world().create("WaterColl", object);
    spout->transform()->setLocalPosition({-0.5f, -0.3f, 0});
    spout->addComponent<eng::BoxCollider>()->setSize({0.6f, 0.6f, 1});
    world().create("Waterdrops", object)->setActive(false);
    eng::GameObject* pot = world().create("Pot", object);
    auto* tilt = pot->addComponent<eng::TweenAnimation>();
    tilt->setup(eng::TweenKind::LocalRotate, {0, 0, 35, 1}, 0.3f);
    // The tilt must not start by itself; it waits to be played.
    tilt->setAutoPlay(false);
    auto* k = object->addComponent<tt::Kettle>();
    k->waterName = waterName;
    step();
    return k;
}

}  // namespace foodtest
