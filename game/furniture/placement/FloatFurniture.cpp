/*
 * Hangs a piece under this object, glides its footprint into view and, once the list passes its
 * limit, destroys the oldest entry. Furniture::Float hands pieces in, and Furniture::PickUp takes
 * them off the list again. Init places the holder and starts a vertical bob that the child pieces
 * inherit, while update shifts the holder sideways only, so the two movements do not disturb each
 * other.
 */
#include "game/furniture/placement/FloatFurniture.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/Tweens.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/framework/shell/SceneProperty.h"
#include "game/furniture/placement/Furniture.h"
#include "game/furniture/placement/FurnitureGlobal.h"
#include "game/furniture/placement/FurnitureSceneGlobal.h"

namespace tt {
namespace {

eng::ComponentRegistration<FloatFurniture> registration("FloatFurniture");

constexpr float kBobDepth = 0.2f;
constexpr float kBobSeconds = 1.0f;

// Clamp in which the lower bound wins when the two cross.
float clampLowWins(float value, float lo, float hi) {
    // The order decides crossed bounds: with lo 2 and hi 1, a value of 5 becomes 1 and then 2.
    // std::clamp is undefined for such bounds, which arise when a footprint is taller than the
    // space between the lines.
    return std::max(lo, std::min(value, hi));
}

}  // namespace

FloatFurniture* FloatFurniture::Existing() {
    if (!eng::Engine::exists()) return nullptr;
    auto* registry = eng::Engine::current().findService<SingletonRegistry>();
    return registry ? static_cast<FloatFurniture*>(registry->get(typeid(FloatFurniture))) : nullptr;
}

void FloatFurniture::Init() {
    // A second call would start another endless bob on top of the first.
    if (floatFurniturePar) return;
    eng::Transform* holder = transform();
    floatFurniturePar = holder;
    eng::Vector3 p = holder->position();
    if (eng::Camera* cam = SceneProperty::Instance()->MainCam()) p.x = cam->transform()->position().x;
    p.z = kHolderZ;
    holder->setPosition(p);
    eng::SortingGroup* group = gameObject()->getComponent<eng::SortingGroup>();
    if (!group) group = gameObject()->addComponent<eng::SortingGroup>();
    group->setSortingOrder(kHolderSortingOrder);
    eng::Tweens::moveLocalY(holder, holder->localPosition().y - kBobDepth, kBobSeconds)
        .setEase(eng::Ease::InOutSine)
        .setLoops(-1, eng::LoopType::Yoyo);
}

void FloatFurniture::start() {
    subscriptions_ +=
        FurnitureGlobal::Instance()->onOpenCloseFurnitureBanshi.subscribe([this](const bool& open) {
            if (!open) nowSorting = 0;
        });
}

void FloatFurniture::update() {
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (!cam) return;
    eng::Transform* holder = transform();
    eng::Vector3 p = holder->position();
    // Closes a tenth of the gap per frame: 10 units become 9, then 8.1.
    p.x += (cam->transform()->position().x - p.x) * kFollowShare;
    holder->setPosition(p);
}

void FloatFurniture::AddFloatFurniture(Furniture* furniture) {
    if (!furniture) return;
    eng::Transform* holder = transform();
    eng::Transform* tf = furniture->transform();
    furniture->SetOutline(OutLineMatType::red);
    tf->setParent(holder, true);
    eng::Vector3 local = tf->localPosition();
    local.z = 0;
    tf->setLocalPosition(local);
    furniture->SetThisSortingOrder(nowSorting++);

    // The footprint comes to rest in view: within half a screen of the holder sideways and between
    // the floor line and the ceiling line.
    const eng::Bounds footprint = furniture->FootprintBox();
    const eng::Vector3 c = footprint.center;
    const eng::Vector3 h = holder->position();
    const float e = footprint.extents.y;
    const float w = DontDestory::HalfScreenWidth_World();
    const float offsetX = std::clamp(c.x - h.x, -w, w);
    const eng::Transform* floorLine = MyGlobal::Instance()->rightDownRange.get();
    const float floorY = floorLine ? floorLine->position().y : -kCeilingY;
    // Keeps the footprint's full height inside: with the holder at y 0, e 0.5 and a floor line at
    // -4, the offset stays between -3.5 and 4.9.
    const float offsetY = clampLowWins(c.y - h.y, floorY - h.y + e, kCeilingY - h.y - e);
    const eng::Vector3 p = tf->position();
    // p - c is the pivot's distance from the footprint's centre, so the centre, not the pivot,
    // ends at the clamped offset from the holder. With p.x 9.5, c.x 9 and offsetX 8, the local
    // target is 8.5.
    const eng::Vector3 target(p.x - c.x + offsetX, p.y - c.y + offsetY, 0.0f);
    furniture->move_Tween.kill();
    furniture->move_Tween = eng::Tweens::moveLocal(tf, target, kMoveSeconds);

    // A piece floated again moves to the end of the list rather than pushing itself out.
    std::erase_if(floatFurnitures, [furniture](const eng::Handle<Furniture>& f) {
        return !f || f->IsDeleting() || f.get() == furniture;
    });
    floatFurnitures.emplace_back(furniture);
    if (static_cast<int>(floatFurnitures.size()) > maxCountFloatFurniture) {
        eng::Handle<Furniture> oldest = floatFurnitures.front();
        floatFurnitures.erase(floatFurnitures.begin());
        if (Furniture* piece = oldest.get()) {
            piece->MarkDeleting();
            piece->onDelFurniture.invoke();
            // A delete listener may already have destroyed the piece, so the handle is asked again
            // before the piece is used.
            if (oldest) {
                if (FurnitureSceneGlobal* registry = FurnitureGlobal::Instance()->furnitureSceneGlobal.get())
                    registry->CountOff(*piece);
                eng::destroy(piece->gameObject());
            }
        }
    }
}

void FloatFurniture::RemoveFloatFurniture(Furniture* furniture) {
    // Parent, tween and outline stay as they are; PickUp deals with those.
    std::erase_if(floatFurnitures,
                  [furniture](const eng::Handle<Furniture>& f) { return !f || f.get() == furniture; });
}

}  // namespace tt
