/*
 * Switches a standing piece's footprint collider between two shapes and its goods surface between
 * on and off. start records both shapes and ties them to the border events, so showing the border
 * restores the footprint and hiding it applies the whole piece's box. OnFurnitureOutBanshi turns
 * the surface off and PutOnFloor turns it on again.
 */
#include "game/furniture/placement/Furniture_OnGround.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/furniture/placement/OnGroundFurniture_GroundVessel.h"
#include "game/play/vessels/Vessel.h"

namespace tt {
namespace {
eng::ComponentRegistration<Furniture_OnGround> registration("Furniture_OnGround");
}  // namespace

void Furniture_OnGround::start() {
    Furniture::start();
    eng::Collider2D* footprint = groundSpace_Coll2D.get();
    if (!footprint) return;
    ground_Vessel = footprint->gameObject()->getComponent<Vessel>();
    groundSpace_BoxColl2D = footprint->gameObject()->getComponent<eng::BoxCollider2D>();
    eng::BoxCollider2D* box = groundSpace_BoxColl2D.get();
    if (!box) return;
    // Taken before any reshaping, as this is the only record of the footprint to go back to.
    furnitureGroundSpace_Bounds = {box->offset(), box->size()};
    if (const eng::BoxCollider* whole = this_Coll()) {
        // The piece's box is in the piece's own frame, the footprint's in its child's: the same
        // rectangle seen from the footprint object.
        const eng::Vector3 childAt = box->transform()->localPosition();
        // With the piece's centre at y 1 and the footprint child at y -0.5, the offset is 1.5.
        // Only the child's position is subtracted, so this relies on the child having no rotation
        // or scale of its own.
        furnitureWhole_Bounds = {eng::Vector2(whole->center().x - childAt.x, whole->center().y - childAt.y),
                                 eng::Vector2(whole->size().x, whole->size().y)};
    }
    if (ground_Vessel && ground_Vessel->canPutBack) return;
    boxSubscriptions_ += onShowBorder.subscribe([this] { ShapeFootprint(furnitureGroundSpace_Bounds); });
    boxSubscriptions_ += onHideBorder.subscribe([this] { ShapeFootprint(furnitureWhole_Bounds); });
    // Placed pieces start outside editing.
    if (!border || !border->gameObject()->activeSelf()) ShapeFootprint(furnitureWhole_Bounds);
}

void Furniture_OnGround::ShapeFootprint(const BoxShape& shape) {
    if (eng::BoxCollider2D* box = groundSpace_BoxColl2D.get()) {
        box->setOffset(shape.offset);
        box->setSize(shape.size);
    }
}

void Furniture_OnGround::OnFurnitureOutBanshi() {
    Furniture::OnFurnitureOutBanshi();
    if (Vessel* surface = ground_Vessel.get()) surface->setEnabled(false);
}

void Furniture_OnGround::PutOnFloor() {
    if (Vessel* surface = ground_Vessel.get()) surface->setEnabled(true);
}

void Furniture_OnGround::Reset() {
    Furniture::Reset();
    eng::Transform* footprint = transform()->find(kFootprintName);
    // Added only when absent, so a repeated Reset does not stack a second surface on the
    // footprint.
    if (footprint && !footprint->gameObject()->getComponent<OnGroundFurniture_GroundVessel>())
        footprint->gameObject()->addComponent<OnGroundFurniture_GroundVessel>()->Reset();
}

}  // namespace tt
