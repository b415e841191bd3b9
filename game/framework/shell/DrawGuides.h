#pragma once
// Authoring aid: a guide line through the object, 100 units long and centred on it, horizontal or
// vertical, for lining up scene content by eye. The running app draws no guides (there is no
// editor overlay); the line is available to authoring tools through GuideLine().
#include <utility>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace tt {

class DrawGuides : public eng::Behaviour {
public:
    static constexpr float kLength = 100;

    eng::Color color{0, 1, 1, 1};
    bool isHorizontal = false;

    // The guide's two ends in world space.
    std::pair<eng::Vector3, eng::Vector3> GuideLine() const;

    static void reflect(eng::FieldTable<DrawGuides>& t);
};

}  // namespace tt
