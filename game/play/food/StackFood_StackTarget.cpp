/*
 * Grows a burger on its base and takes it back to empty. start() records the empty state: the next
 * layer height, the bun's height and the collider's box. ToStack() works upward from there, with
 * nextFoodY as the running height that layer and bun are placed by, and ClearStack() restores the
 * recorded values. start() has to run before a piece is stacked, since it also makes the layer
 * parent when scene data wired none.
 */
#include "game/play/food/StackFood_StackTarget.h"

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/QuaternionMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/core/FindHelper.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/core/MyUtil.h"
#include "game/play/food/StackFood_FoodItem.h"

namespace tt {
namespace {
eng::ComponentRegistration<StackFood_StackTarget> registration("StackFood_StackTarget");
}  // namespace

void StackFood_StackTarget::start() {
    Food::start();
    // Recipes whose result is stackFood are dropped from the base's own table. erase() returns the
    // following entry, so the walk stays valid while entries disappear.
    for (auto it = compoundTarget.begin(); it != compoundTarget.end();)
        it = it->second == FoodEnum::stackFood ? compoundTarget.erase(it) : std::next(it);

    eng::Transform* tf = transform();
    FoodUpItem = FindHelper::FindChild(tf, kUpFoodName);
    if (FoodUpItem)
        foodUpStartLocalY = FoodUpItem->localPosition().y;
    else
        eng::Log::error("StackFood_StackTarget '" + gameObject()->name() + "': no \"" + kUpFoodName +
                        "\"; the layers grow without a top bun");
    // nextFoodY comes from scene data and grows with the stack, so its first value is kept here
    // before a layer can change it.
    startNextFoodY = nextFoodY;
    if (const eng::BoxCollider* coll = this_Coll()) {
        thisCollStartCenter = coll->center();
        thisCollStartSize = coll->size();
    }
    if (!stackedFoodPar) {
        eng::GameObject* par = eng::createObject(kLayerParentName, tf);
        par->transform()->setLocalPosition({0, 0, 0});
        par->addComponent<eng::SortingGroup>()->setSortingOrder(kLayerParentOrder);
        stackedFoodPar = par->transform();
    }
}

void StackFood_StackTarget::ToStack(StackFood_FoodItem* foodItem,
                                    const std::shared_ptr<eng::Template>& foodEffect) {
    if (!foodItem) return;
    if (!stackedFoodPar) {
        eng::Log::error("StackFood_StackTarget '" + gameObject()->name() + "': no layer parent; not stacked");
        return;
    }
    // The count is raised first, so the first layer is "Food1" with order 1 and later ones draw
    // above it.
    ++nowStackCount;
    eng::GameObject* layer =
        eng::createObject(kLayerPrefix + std::to_string(nowStackCount), stackedFoodPar.get());
    layer->transform()->setLocalPosition({0, nextFoodY, 0});
    auto* renderer = layer->addComponent<eng::SpriteRenderer>();
    renderer->setSprite(foodItem->stackedFoodSpr);
    renderer->setSortingOrder(nowStackCount);

    eng::Log::info("StackFood_StackTarget '" + gameObject()->path() + "': layer '" + layer->name() +
                   "' from '" + foodItem->gameObject()->name() + "'");
    // The bun uses nextFoodY before it grows. With nextFoodY 0.2, a bun start of 0.5 and a layer
    // height of 0.3, the layer sits at 0.2, the bun moves to 0.7 and the next layer goes to 0.5.
    if (FoodUpItem) MyUtil::SetLocalY(FoodUpItem.get(), nextFoodY + foodUpStartLocalY);
    const float h = foodItem->stackedMoveY;
    nextFoodY += h;
    if (eng::BoxCollider* coll = this_Coll()) {
        eng::Vector3 center = coll->center();
        eng::Vector3 size = coll->size();
        // Half the height on the centre and the full height on the size keep the bottom edge in
        // place: centre 0 and size 1 with h 0.4 become 0.2 and 1.4, so the box spans -0.5 to 0.9.
        center.y += h * 0.5f;
        size.y += h;
        coll->setCenter(center);
        coll->setSize(size);
    }
    if (foodEffect)
        GameObjectPool::Instance()->CreateObject(
            foodEffect->name(), foodEffect, layer->transform()->position(), eng::QuaternionMath::identity());
    // The piece leaves last, after its sprite, name and height have been read.
    foodItem->RebuildAndInVessel();
}

void StackFood_StackTarget::ClearStack() {
    if (eng::Transform* par = stackedFoodPar.get()) {
        // The layers are collected first, so destroying them cannot disturb the walk over child
        // indexes.
        std::vector<eng::GameObject*> layers;
        for (int i = 0; i < par->childCount(); ++i) layers.push_back(par->child(i)->gameObject());
        for (eng::GameObject* layer : layers) eng::destroy(layer);
    }
    nowStackCount = 0;
    nextFoodY = startNextFoodY;
    if (FoodUpItem) MyUtil::SetLocalY(FoodUpItem.get(), foodUpStartLocalY);
    if (eng::BoxCollider* coll = this_Coll()) {
        coll->setCenter(thisCollStartCenter);
        coll->setSize(thisCollStartSize);
    }
}

void StackFood_StackTarget::RebuildAndInVessel() {
    // The base class call may end this object's life, so the stack is cleared only if the handle
    // still finds it.
    const eng::Handle<StackFood_StackTarget> self(this);
    Food::RebuildAndInVessel();
    if (self) ClearStack();
}

}  // namespace tt
