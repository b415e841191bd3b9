#pragma once
// A standing piece: it lands by the standing rule and carries a goods surface on its footprint
// (off from leaving the panel until it is first placed). Outside editing its footprint box grows
// to the whole piece, so goods dropped anywhere on it reach that surface; while editing the box
// is the footprint again, which the overlap solver and the floor areas see. A surface that puts
// goods back where they were keeps the footprint box throughout.
#include "engine/assets/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/furniture/placement/Furniture.h"

namespace tt {

class Vessel;

class Furniture_OnGround : public Furniture {
public:
    // Offset and size of a 2D box (the footprint), or centre and size of the piece's box.
    struct BoxShape {
        eng::Vector2 offset{0.0f};
        eng::Vector2 size{0.0f};
    };

    eng::Handle<Vessel> ground_Vessel;
    eng::Handle<eng::BoxCollider2D> groundSpace_BoxColl2D;
    BoxShape furnitureGroundSpace_Bounds;
    BoxShape furnitureWhole_Bounds;

    void start() override;
    void OnFurnitureOutBanshi() override;
    void Reset() override;
    // The goods surface takes goods again.
    void PutOnFloor();

    static void reflect(eng::FieldTable<Furniture_OnGround>& t) { reflectFurniture(t); }

private:
    void ShapeFootprint(const BoxShape& shape);
    eng::SubscriptionBag boxSubscriptions_;
};

}  // namespace tt
