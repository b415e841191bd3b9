/*
 * Computes the end points of a guide line from the object's world position.
 */
#include "game/framework/shell/DrawGuides.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace tt {

namespace {
eng::ComponentRegistration<DrawGuides> registration("DrawGuides");
}

void DrawGuides::reflect(eng::FieldTable<DrawGuides>& t) {
    t.field("color", &DrawGuides::color).field("isHorizontal", &DrawGuides::isHorizontal);
}

std::pair<eng::Vector3, eng::Vector3> DrawGuides::GuideLine() const {
    const eng::Vector3 centre = transform()->position();
    // Runs along a world axis, ignoring the object's rotation and scale: a horizontal guide at (3,
    // 2, 0) goes from (-47, 2, 0) to (53, 2, 0).
    const eng::Vector3 half =
        isHorizontal ? eng::Vector3(kLength / 2, 0, 0) : eng::Vector3(0, kLength / 2, 0);
    return {centre - half, centre + half};
}

}  // namespace tt
