/*
 * Animates a hand by turning it between a lifted and a pressed angle. HandsDown and HandsUp share
 * one tween slot, and each kills the running turn before it starts its own, so two turns do not
 * fight over the hand. TapLoop alternates the two and reaches the component through a handle;
 * clickCoro holds that loop so StopLoop can end it.
 */
#include "game/framework/core/HintHand.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/core/FindHelper.h"

namespace tt {
namespace {
eng::ComponentRegistration<HintHand> registration("HintHand");

// One round: wait 0.2 s, press for 0.3 s, stay pressed until 1.0 s, lift for 0.3 s and rest until
// 1.8 s. The pressed time must exceed 0.2 + 0.3 s, or HandsUp kills the press before its particles
// play.
constexpr float kLoopPressDelay = 0.2f;
constexpr double kLoopPressedSeconds = 1.0;
constexpr double kLoopLiftedSeconds = 0.8;
}  // namespace

void HintHand::reflect(eng::FieldTable<HintHand>& t) {
    t.field("Click_Partic", &HintHand::Click_Partic).field("hand_Tf", &HintHand::hand_Tf);
}

void HintHand::awake() {
    if (!Click_Partic || !hand_Tf) Reset();
}

// Fills only the empty fields, so parts named by scene data are kept.
void HintHand::Reset() {
    if (!Click_Partic)
        if (eng::Transform* found = FindHelper::FindChild(transform(), "ClickHint"))
            Click_Partic =
                eng::Handle<eng::ParticleSystem>(found->gameObject()->getComponent<eng::ParticleSystem>());
    if (!hand_Tf)
        if (eng::Transform* found = FindHelper::FindChild(transform(), "Hand"))
            hand_Tf = eng::Handle<eng::Transform>(found);
    if (!hand_Tf)
        eng::Log::warning("HintHand: no \"Hand\" under " + gameObject()->path() + "; the hand does not turn");
    if (!Click_Partic)
        eng::Log::warning("HintHand: no particle system \"ClickHint\" under " + gameObject()->path());
}

void HintHand::Turn(float degrees) {
    if (hand_Tf) hand_Tf->setLocalEulerAngles({0.0f, 0.0f, degrees});
}

void HintHand::HandsDown(float delayDown, bool showClickEffect) {
    handRotateTween.kill();
    gameObject()->setActive(true);
    Turn(kLiftedDegrees);
    if (!hand_Tf) return;
    eng::Handle<eng::ParticleSystem> particles = Click_Partic;
    handRotateTween = eng::Tweens::rotateLocal(hand_Tf.get(), {0.0f, 0.0f, kPressedDegrees}, kTurnSeconds)
                          .setDelay(delayDown)
                          .setEase(eng::Ease::InQuad)
                          .onComplete([particles, showClickEffect]() {
                              if (showClickEffect && particles) particles->play();
                          });
}

void HintHand::HandsUp(float delayUp, CallBack<> onUped) {
    handRotateTween.kill();
    Turn(kPressedDegrees);
    // Without a hand there is no turn to wait for, so the callback runs at once, ignoring the
    // delay, and the caller's sequence goes on.
    if (!hand_Tf) {
        if (onUped) onUped();
        return;
    }
    handRotateTween = eng::Tweens::rotateLocal(hand_Tf.get(), {0.0f, 0.0f, kLiftedDegrees}, kTurnSeconds)
                          .setDelay(delayUp)
                          .setEase(eng::Ease::OutQuad)
                          .onComplete([onUped = std::move(onUped)]() {
                              if (onUped) onUped();
                          });
}

eng::Task HintHand::TapLoop(eng::Handle<HintHand> self) {
    while (self) {
        // Activates the object again each round, so hiding the hand without StopClickHint lasts
        // 1.8 s at most.
        self->gameObject()->setActive(true);
        self->HandsDown(kLoopPressDelay, true);
        co_await eng::waitForSeconds(kLoopPressedSeconds);
        // The component may be destroyed during the wait; the loop condition makes the same check
        // after the second wait.
        if (!self) co_return;
        self->HandsUp(0.0f);
        co_await eng::waitForSeconds(kLoopLiftedSeconds);
    }
}

void HintHand::ClickHint() {
    // A second call would orphan the running loop, which then taps on for good.
    StopLoop();
    clickCoro = CoroutineUtils::StartCoroutine_z(TapLoop(eng::Handle<HintHand>(this)));
}

void HintHand::StopLoop() {
    if (clickCoro) CoroutineUtils::StopCorounine_z(clickCoro);
    clickCoro = {};
}

void HintHand::StopClickHint() {
    // The loop ends first, so it cannot start a new turn after the kill.
    StopLoop();
    handRotateTween.kill();
    Turn(kPressedDegrees);
}

void HintHand::onDestroy() {
    StopLoop();
}

}  // namespace tt
