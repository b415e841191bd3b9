/*
 * Builds one endless up-and-down tween at the first enable, then only restarts and pauses it.
 */
#include "game/framework/shell/SR_FLoatThing.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace tt {

namespace {
eng::ComponentRegistration<SR_FLoatThing> registration("SR_FLoatThing");
}

void SR_FLoatThing::onEnable() {
    if (!isInit) {
        isInit = true;
        // The height is drawn once and kept for later enables; a rise of 1.6 takes 2.4 s each way.
        const float rise = eng::Random::range(1.0f, 2.0f);
        moveTween = eng::Tweens::moveLocalY(transform(), rise, 1.5f * rise)
                        .setRelative()
                        .setEase(eng::Ease::InOutSine)
                        .setLoops(-1, eng::LoopType::Yoyo)
                        .setAutoKill(false)
                        .setPaused();
    }
    // Needed at the first enable too, since the tween is created paused.
    moveTween.restart();
}

void SR_FLoatThing::onDisable() {
    moveTween.pause();
}

}  // namespace tt
