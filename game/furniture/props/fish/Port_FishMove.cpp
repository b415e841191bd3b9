#include "game/furniture/props/fish/Port_FishMove.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace tt {

namespace {
eng::ComponentRegistration<Port_FishMove> registration("Port_FishMove");
constexpr float kFallbackSpeed = 2.0f;
}  // namespace

void Port_FishMove::onEnable() {
    if (!SR) SR = gameObject()->getComponent<eng::SpriteRenderer>();
    // Disabling only the component leaves its tasks alive; a second swim must never join the first.
    if (swim_) stopTask(swim_);
    swim_ = startTask(Swimming());
}

void Port_FishMove::onDisable() {
    if (swim_) stopTask(swim_);
    swim_ = {};
    idleTween.kill();
}

float Port_FishMove::Speed() {
    if (swimSpeed > 0 && std::isfinite(swimSpeed)) return swimSpeed;
    if (!warnedSpeed_)
        eng::Log::warning("Port_FishMove '" + gameObject()->path() + "': swimSpeed " +
                          std::to_string(swimSpeed) + " is not a speed; swimming at 2");
    warnedSpeed_ = true;
    return kFallbackSpeed;
}

eng::Task Port_FishMove::Swimming() {
    moveTween.kill();
    if (!fishMoveRange)
        eng::Log::warning("Port_FishMove '" + gameObject()->path() + "': no swim range; it bobs in place");
    for (;;) {
        eng::Transform* tf = transform();
        const std::optional<eng::Vector3> target =
            fishMoveRange ? fishMoveRange->GetNextPoint() : std::nullopt;
        if (target) {
            const eng::Vector3 from = tf->localPosition();
            tf->setLocalScale({target->x > from.x ? 1.0f : -1.0f, 1.0f, 1.0f});
            idleTween.kill();
            const float dx = target->x - from.x;
            const float dy = target->y - from.y;
            const float seconds = std::sqrt(dx * dx + dy * dy) / Speed();
            moveTween = eng::Tweens::moveLocal(tf, *target, seconds).setEase(eng::Ease::InOutSine);
            if (seconds > 0) co_await eng::waitForSeconds(seconds);
        }
        tf = transform();
        // Staying put, a bob restarted from wherever the last one had lifted the fish would
        // creep it upward pass after pass: the running bob goes on instead.
        if (!target && idleTween.isActive()) {
            co_await eng::waitForSeconds(eng::Random::range(3.0f, 8.0f));
            continue;
        }
        idleTween.kill();
        idleTween =
            eng::Tweens::moveLocalY(tf, tf->localPosition().y + idleMoveY, eng::Random::range(0.7f, 1.2f))
                .setLoops(-1, eng::LoopType::Yoyo)
                .setDelay(eng::Random::range(0.0f, 0.3f))
                .setEase(eng::Ease::InOutSine);
        co_await eng::waitForSeconds(eng::Random::range(3.0f, 8.0f));
    }
}

}  // namespace tt
