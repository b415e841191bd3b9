#pragma once
// The goods surface of a standing piece, on its footprint: goods dropped on the piece are handed
// to the floor area the piece stands on, 0.1 below the piece's bottom edge, so they come to rest
// on the floor in front of it. A piece standing on no area (a rebuilt piece whose area is gone)
// lets the goods fall to the floor as goods dropped on nothing do.
#include "engine/assets/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "game/play/vessels/Vessel.h"

namespace tt {

class OnGroundFurniture_GroundVessel final : public Vessel {
public:
    // How far below the surface's bottom edge goods are handed on.
    static constexpr float kBelowEdge = 0.1f;

    eng::Handle<eng::Collider2D> coll2D;

    void start() override;
    void InVessel(Goods* inGoods, eng::Vector3 dropPos) override;
    using Vessel::InVessel;
    void HowDoInVessel(Goods* inGoods, eng::Vector3 dropPos) override;
    eng::Vector3 InVesselEndPos(Goods* inGoods, eng::Vector3 dropPos) override;
    // Editor defaults: the title of a goods surface.
    void Reset();

    static void reflect(eng::FieldTable<OnGroundFurniture_GroundVessel>& t) { reflectVessel(t); }

private:
    // The area the piece stands on: the nearest vessel above this one.
    Vessel* Area() const;
    // Where goods are handed on for a drop at `dropPos`.
    eng::Vector3 HandOnPoint(eng::Vector3 dropPos);
};

}  // namespace tt
