/*
 * Steps through a list of sprites on tap and controls the picture's visibility with one tween and
 * one delayed call. Both are kept in fields, so that the next tap or onDestroy can stop them.
 */
#include "game/furniture/props/tap/Decorate_magic_03_Mirror.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/core/DelayToInvoke.h"

namespace tt {

namespace {
eng::ComponentRegistration<Decorate_magic_03_Mirror> registration("Decorate_magic_03_Mirror");
}  // namespace

void Decorate_magic_03_Mirror::start() {
    if (eng::SpriteRenderer* picture = SR.get())
        picture->setColor({1.0f, 1.0f, 1.0f, 0.0f});
    else
        eng::Log::warning("Decorate_magic_03_Mirror '" + gameObject()->path() + "': no picture renderer");
    subscriptions_ += OnMouseClick.subscribe([this] { Tap(); });
}

void Decorate_magic_03_Mirror::onDestroy() {
    CoroutineUtils::StopCorounine_z(countDownCoro);
    fadeTween.kill();
}

void Decorate_magic_03_Mirror::Tap() {
    eng::SpriteRenderer* picture = SR.get();
    if (sprs.empty() || !picture) {
        eng::Log::warning("Decorate_magic_03_Mirror '" + gameObject()->path() +
                          "': " + (picture ? "no sprites in sprs" : "no picture renderer"));
        return;
    }
    const int count = static_cast<int>(sprs.size());
    // Steps forward and wraps: with three sprites, 0 goes to 1, 1 to 2 and 2 to 0. An index out of
    // range, such as -5 or 7, also leads to 0.
    nowIndex = nowIndex + 1 >= count || nowIndex + 1 < 0 ? 0 : nowIndex + 1;
    picture->setSprite(sprs[static_cast<std::size_t>(nowIndex)]);
    // Stopped first so that the previous tap's countdown cannot hide the new picture early: after
    // taps at 0 s and 3 s the fade-out starts at 8 s, not at 5 s.
    CoroutineUtils::StopCorounine_z(countDownCoro);
    fadeTween.kill();
    fadeTween = eng::Tweens::fade(picture, 1.0f, kFadeInSeconds);
    countDownCoro = CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        this,
        [this] {
            if (eng::SpriteRenderer* r = SR.get()) fadeTween = eng::Tweens::fade(r, 0.0f, kFadeOutSeconds);
        },
        kShowSeconds));
}

}  // namespace tt
