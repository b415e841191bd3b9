/*
 * Completes a burger piece by passing it, with MyGlobal's smoke template, to HitSth and returning
 * the answer it gets back.
 */
#include "game/play/food/StackFood_FoodItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/goods/HitSth.h"

namespace tt {
namespace {
eng::ComponentRegistration<StackFood_FoodItem> registration("StackFood_FoodItem");
}  // namespace

bool StackFood_FoodItem::ComplateFood() {
    return HitSth::Instance()->_StackFood(this, MyGlobal::Instance()->Smoke_Food());
}

}  // namespace tt
