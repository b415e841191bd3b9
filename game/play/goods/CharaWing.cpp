/*
 * Adds the wing defaults to those of Toys and makes sure the item has its anchor child.
 */
#include "game/play/goods/CharaWing.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/core/FindHelper.h"

namespace tt {
namespace {
eng::ComponentRegistration<CharaWing> registration("CharaWing");
}  // namespace

void CharaWing::Reset() {
    Toys::Reset();
    hitCharaTitles.insert(hitCharaTitles.begin(), _MyTitleEnum::characters_Wing);
    // An existing anchor is kept as it is; a newly made one is moved to the front and becomes
    // child 0.
    if (FindHelper::FindChild(transform(), kPointName)) return;
    eng::Log::error("子物体需要有Point点");
    eng::GameObject* point = eng::createObject(kPointName, transform());
    point->transform()->setLocalPosition({0, 0, 0});
    point->transform()->setAsFirstSibling();
}

}  // namespace tt
