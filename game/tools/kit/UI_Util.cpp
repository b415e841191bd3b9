/*
 * Moves a transform by a frame-scaled step or by a capped step toward a point; a null transform is
 * ignored.
 */
#include "game/tools/kit/UI_Util.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"

namespace tt::kit::Util {

namespace {
eng::Vector3 unit(Direction d) {
    switch (d) {
        case Direction::up:
            return {0, 1, 0};
        case Direction::down:
            return {0, -1, 0};
        case Direction::left:
            return {-1, 0, 0};
        case Direction::right:
            return {1, 0, 0};
    }
    return {0, 0, 0};
}
}  // namespace

void UI_Util::Move(eng::Transform* Tf, float Speed, Direction direction) {
    if (!Tf) return;
    Tf->translate(unit(direction) * (Speed * eng::Engine::current().time().deltaTime()));
}

void UI_Util::MoveToPiont(eng::Transform* Tf, const eng::Vector3& Pos, float Speed) {
    if (!Tf) return;
    const eng::Vector3 from = Tf->position();
    const eng::Vector3 to = Pos - from;
    const float d = glm::length(to);
    // Speed is a distance per call: with d 10 and Speed 4 the step is 4, with d 3 it lands on Pos.
    // The zero test keeps a negative Speed from dividing by zero at the target.
    if (d <= Speed || d == 0.0f)
        Tf->setPosition(Pos);
    else
        Tf->setPosition(from + to / d * Speed);
}

}  // namespace tt::kit::Util
