#pragma once
// The pointing hand of the tutorial and the decoration panel: "Hand" presses (turns from -20 to
// 0 degrees) and lifts (back to -20) in 0.3 s, with the click particles "ClickHint" when a press
// asks for them, and taps on and on (every 1.8 s) on the shared frame-task host while ClickHint
// runs. The hand is shown by activating this object; the parts hint drags by moving it.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/framework/core/CallBack.h"

namespace tt {

class HintHand final : public eng::Behaviour {
public:
    static constexpr float kPressedDegrees = 0.0f;
    static constexpr float kLiftedDegrees = -20.0f;
    static constexpr float kTurnSeconds = 0.3f;

    eng::Handle<eng::ParticleSystem> Click_Partic;
    eng::Handle<eng::Transform> hand_Tf;
    eng::Tween handRotateTween;
    eng::TaskHandle clickCoro;

    // Shows the hand lifted and presses it after `delayDown` s; the particles play when pressed
    // if `showClickEffect`.
    void HandsDown(float delayDown, bool showClickEffect = false);
    // Sets the hand pressed and lifts it after `delayUp` s; `onUped` when lifted.
    void HandsUp(float delayUp, CallBack<> onUped = {});
    // The endless tap loop; a running one is replaced.
    void ClickHint();
    // Ends the loop and leaves the hand shown, upright.
    void StopClickHint();

    void awake() override;
    void onDestroy() override;
    // Finds "ClickHint" and "Hand" when scene data did not name them.
    void Reset();

    static void reflect(eng::FieldTable<HintHand>& t);

private:
    static eng::Task TapLoop(eng::Handle<HintHand> self);
    void StopLoop();
    void Turn(float degrees);
};

}  // namespace tt
