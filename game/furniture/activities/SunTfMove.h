#pragma once
// A sun that drifts across its room's sky as the camera pans: at the camera's start it stands
// where it was placed, at the camera's right limit it reaches `sunEndPosX`, and its height
// follows the track of `sunPathPoints` (in increasing x). It measures the first time its own room
// has finished loading. A camera that cannot move right of its start leaves the sun where it is;
// outside the track the sun keeps the nearer end point's height.
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/framework/core/SceneNameType.h"

namespace tt {

class SunTfMove final : public eng::Behaviour {
public:
    float sunEndPosX = 0;
    std::vector<eng::Handle<eng::Transform>> sunPathPoints;
    float moveSpeed = 0;
    SceneNameType nameType = SceneNameType::Nothing;
    eng::Vector2 camStartPos_World{0.0f};
    eng::Vector2 sunStartPos_World{0.0f};
    bool isInit = false;

    void start() override;
    void lateUpdate() override;

    // The track's height at the sun's x: the last segment (p, q) with p.x < x <= q.x, the first
    // point's height before the track, the last point's after it, the sun's own y with no points.
    float GetYPosInLine() const;
    // Measures from where the sun and the camera stand now.
    void Measure();

    static void reflect(eng::FieldTable<SunTfMove>& t);

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
