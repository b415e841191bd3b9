#pragma once
// Static movement helpers of the kit: a step along a direction at a speed, and a step toward a
// point of at most a given length.
#include <array>

#include "engine/core/Transform.h"
#include "engine/services/EnumNames.h"

namespace tt::kit::Util {

enum class Direction { up = 0, down = 1, left = 2, right = 3 };

class UI_Util {
public:
    // This frame's share of `Speed` world units a second along the direction.
    static void Move(eng::Transform* Tf, float Speed, Direction direction);
    // Moves the world position toward `Pos` by at most `Speed`, reaching it when closer.
    static void MoveToPiont(eng::Transform* Tf, const eng::Vector3& Pos, float Speed);
    static void MoveOfDistance() {}
};

}  // namespace tt::kit::Util

template <>
struct eng::EnumNames<tt::kit::Util::Direction> {
    static constexpr std::array<EnumName<tt::kit::Util::Direction>, 4> table{
        {{tt::kit::Util::Direction::up, "up"},
         {tt::kit::Util::Direction::down, "down"},
         {tt::kit::Util::Direction::left, "left"},
         {tt::kit::Util::Direction::right, "right"}}};
};
