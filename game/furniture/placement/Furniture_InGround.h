#pragma once
// A rug: laid into the floor area under it, drawn behind what stands there, and free to lie over
// anything.
#include "game/furniture/placement/Furniture.h"

namespace tt {

class Furniture_InGround final : public Furniture {
public:
    using Furniture::HitVessel;
    void HitVessel(eng::Vector2 rayOrigin) override;

    static void reflect(eng::FieldTable<Furniture_InGround>& t) { reflectFurniture(t); }
};

}  // namespace tt
