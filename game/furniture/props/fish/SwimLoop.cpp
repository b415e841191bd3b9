/*
 * Drives a fish as an endless coroutine: ask for a target, glide there, bob, rest, repeat. The
 * tweens do the moving while the coroutine only waits out their time. Each pass waits at least 3
 * seconds, even without a target, so the loop cannot spin. The hooks are held by value across the
 * waits, but the fish and both tweens are references and must outlive the task.
 */
#include "game/furniture/props/fish/SwimLoop.h"

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace tt {

eng::Task SwimLoop::Run(eng::Behaviour& fish, Hooks hooks, eng::Tween& moveTween, eng::Tween& idleTween) {
    // A glide left over from an earlier run would fight the new one over the position.
    moveTween.kill();
    if (!hooks.startWarning.empty()) eng::Log::warning(hooks.startWarning);
    for (;;) {
        eng::Transform* tf = fish.transform();
        const std::optional<eng::Vector3> target = hooks.nextTarget();
        if (target) {
            const eng::Vector3 from = tf->localPosition();
            // A target straight above or below (equal x) counts as left.
            hooks.face(from.x < target->x);
            // The bob writes the local y that the glide also moves, so it must end first.
            idleTween.kill();
            const float dx = target->x - from.x;
            const float dy = target->y - from.y;
            // From (0, 0) to (3, 4) at speed 2 the glide takes 5 / 2 = 2.5 seconds.
            const float seconds = std::sqrt(dx * dx + dy * dy) / hooks.speed();
            moveTween = eng::Tweens::moveLocal(tf, *target, seconds).setEase(eng::Ease::InOutSine);
            if (seconds > 0) co_await eng::waitForSeconds(seconds);
        }
        tf = fish.transform();
        // Staying put, a bob restarted from wherever the last one had lifted the fish would
        // creep it upward pass after pass: the running bob goes on instead.
        if (!target && idleTween.isActive()) {
            co_await eng::waitForSeconds(eng::Random::range(3.0f, 8.0f));
            continue;
        }
        idleTween.kill();
        // The bob swings between the height at arrival and bobHeight above it, never below.
        idleTween = eng::Tweens::moveLocalY(tf, tf->localPosition().y + hooks.bobHeight,
                                            eng::Random::range(0.7f, 1.2f))
                        .setLoops(-1, eng::LoopType::Yoyo)
                        .setDelay(eng::Random::range(0.0f, 0.3f))
                        .setEase(eng::Ease::InOutSine);
        co_await eng::waitForSeconds(eng::Random::range(3.0f, 8.0f));
    }
}

}  // namespace tt
