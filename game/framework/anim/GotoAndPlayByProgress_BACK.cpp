/*
 * Fills a play configuration with a negative time scale and a start position worked out from the
 * progress, then hands it to the armature.
 */
#include "game/framework/anim/GotoAndPlayByProgress_BACK.h"

#include <algorithm>
#include <cmath>

namespace tt {

bool GotoAndPlayByProgress_BACK(eng::Armature& armature, const std::string& animationName, float progress,
                                int playTimes) {
    eng::AnimationConfig config;  // a fresh configuration: nothing from an earlier play carries over
    config.name = animationName;
    config.playTimes = playTimes;
    config.fadeInTime = 0;
    config.timeScale = -1;
    config.fadeOutMode = eng::FadeOutMode::All;
    if (armature.hasAnimation(animationName)) {
        // NaN and infinity count as 0. Progress 0.5 of a 2 second animation starts at 1 second.
        const float p = std::isfinite(progress) ? std::max(progress, 0.0f) : 0.0f;
        config.position = armature.duration(animationName) * p;
    }
    return armature.play(config);
}

}  // namespace tt
