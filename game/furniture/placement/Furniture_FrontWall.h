#pragma once
// A wall piece: fitted into the front-wall area that holds its footprint's centre, provided it is
// no bigger than the area and overlaps no other wall piece there.
#include "game/furniture/placement/Furniture.h"

namespace tt {

class Furniture_FrontWall final : public Furniture {
public:
    using Furniture::HitVessel;
    void HitVessel(eng::Vector2 rayOrigin) override;

    static void reflect(eng::FieldTable<Furniture_FrontWall>& t) { reflectFurniture(t); }
};

}  // namespace tt
