/*
 * Shows and hides a glow driven by two tweens on one child. The first PlayEffect finds the child
 * and builds the endless rotation, which later plays restart; the growth tween is made anew on
 * each play. StopEffect returns both to their starting state.
 */
#include "game/framework/core/SpecialEffect.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace tt {
namespace {
eng::ComponentRegistration<SpecialEffect> registration = [] {
    eng::ComponentRegistration<SpecialEffect> r("SpecialEffect");
    r.method("PlayEffect", &SpecialEffect::PlayEffect);
    r.method("StopEffect", &SpecialEffect::StopEffect);
    return r;
}();

constexpr float kGrowSeconds = 0.5f;
}  // namespace

void SpecialEffect::reflect(eng::FieldTable<SpecialEffect>&) {}

void SpecialEffect::PlayEffect() {
    gameObject()->setActive(true);
    if (!isInit) {
        // Set before the search, so a missing child is looked for and warned about only once; the
        // object is still shown, without animation.
        isInit = true;
        guang_Tf = eng::Handle<eng::Transform>(transform()->find("guang"));
        if (!guang_Tf) {
            eng::Log::warning("SpecialEffect: no \"guang\" child under " + gameObject()->path());
        } else {
            guang_Tf->setLocalScale(eng::Vector3(0.0f));
            // Reused on every play: paused until restarted, and adding 90 degrees each loop.
            rotateTween = eng::Tweens::rotate(guang_Tf.get(), {0, 0, 90}, 1.0f, eng::RotateMode::Add)
                              .setEase(eng::Ease::Linear)
                              .setLoops(-1, eng::LoopType::Incremental)
                              .setAutoKill(false)
                              .setPaused(true);
        }
    }
    if (!guang_Tf) return;
    // An earlier growth may still be running, and two tweens would then drive the same scale.
    scaleTween.kill();
    scaleTween = eng::Tweens::scale(guang_Tf.get(), 1.0f, kGrowSeconds);
    rotateTween.restart();
}

void SpecialEffect::StopEffect() {
    gameObject()->setActive(false);
    scaleTween.kill();
    // Rewound, not killed, because the next PlayEffect restarts this same tween.
    rotateTween.rewind();
    if (guang_Tf) guang_Tf->setLocalScale(eng::Vector3(0.0f));
}

}  // namespace tt
