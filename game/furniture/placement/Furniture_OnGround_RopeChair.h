#pragma once
// A hanging chair on a rope: a standing piece whose height stays within the view's reach
// (y in [-5.4, 5.4]) however far it is dragged.
#include "game/furniture/placement/Furniture_OnGround.h"

namespace tt {

class Furniture_OnGround_RopeChair final : public Furniture_OnGround {
public:
    static constexpr float kReach = 5.4f;

    void SetPosition(eng::Vector3 posW) override;

    static void reflect(eng::FieldTable<Furniture_OnGround_RopeChair>& t) { reflectFurniture(t); }
};

}  // namespace tt
