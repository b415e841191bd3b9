#pragma once
// A background layer that moves against the camera (parallax): once its scene's loading overlay
// has closed, the layer keeps its start point plus `moveSpeed` times how far the camera has gone
// from where it stood then. The speed is tuned for 16:9 and scaled with the screen's shape.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "game/framework/core/SceneNameType.h"

namespace tt {

class MoveBg final : public eng::Behaviour {
public:
    static constexpr float kReferenceAspect = 16.0f / 9.0f;

    float moveSpeed = 0.2f;
    bool justX = true;
    SceneNameType nameType = SceneNameType::Nothing;
    eng::Vector2 camStartPos_World{0.0f};
    eng::Vector2 startPos_World{0.0f};
    bool isInit = false;

    void start() override;
    void lateUpdate() override;

    static void reflect(eng::FieldTable<MoveBg>& t) {
        t.field("moveSpeed", &MoveBg::moveSpeed).field("justX", &MoveBg::justX);
    }

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
