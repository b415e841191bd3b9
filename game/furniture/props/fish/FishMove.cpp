/*
 * Switches a fish between swimming by itself and being held, on top of what Toys does for goods.
 * Enabling starts the swim task; a press stops it along with any waiting restart; a release waits
 * 1 to 2 seconds and then calls StartSwim. The handles swim_ and restart_ hold that state, so they
 * are emptied whenever their task is stopped or has done its work. The movement itself runs in
 * SwimLoop, which reads the target, facing and speed through hooks.
 */
#include "game/furniture/props/fish/FishMove.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/MyConst.h"
#include "game/furniture/props/fish/SwimLoop.h"
#include "game/play/input/DragMoveCam.h"

namespace tt {

namespace {
eng::ComponentRegistration<FishMove> registration("FishMove");
}  // namespace

void FishMove::start() {
    Toys::start();
    // After the goods' own press handling, which lifts the fish like any toy.
    fishSubscriptions_ += MyOnTouchDown.subscribe([this] { OnPressed(); });
}

void FishMove::onEnable() {
    Toys::onEnable();
    StartSwim();
}

void FishMove::onDisable() {
    Toys::onDisable();
    // The restart goes before the swim, so that no waiting task is left to call StartSwim on a
    // disabled fish.
    if (restart_) stopTask(restart_);
    restart_ = {};
    StopSwim();
}

float FishMove::Speed() {
    // SwimLoop divides a distance by this value. NaN, zero and negatives fail the first test and
    // infinity the second; all of them give 2.
    if (swimSpeed > 0 && std::isfinite(swimSpeed)) return swimSpeed;
    if (!warnedSpeed_)
        eng::Log::warning("FishMove '" + gameObject()->path() + "': swimSpeed " + std::to_string(swimSpeed) +
                          " is not a speed; swimming at " + std::to_string(kDefaultSwimSpeed));
    warnedSpeed_ = true;
    return kDefaultSwimSpeed;
}

void FishMove::StartSwim() {
    // While touchOn is set the call changes nothing, so a fish enabled under a touch does not
    // begin to swim.
    if (touchOn) return;
    if (swim_) stopTask(swim_);
    swim_ = startTask(Swimming());
}

void FishMove::StopSwim() {
    if (swim_) stopTask(swim_);
    swim_ = {};
    // The tweens are members that the loop only borrows, so stopping the task does not end them. A
    // glide left running would pull the fish away from the finger.
    moveTween.kill();
    idleTween.kill();
}

void FishMove::SwimDirection(bool isRight) {
    // The scale is set outright, not multiplied, so repeated turns do not add up: held and facing
    // left gives (-1.2, 1.2, 1.2).
    const float size = mouseDown ? kHeldScale : 1.0f;
    transform()->setLocalScale({isRight ? size : -size, size, size});
}

eng::Task FishMove::Swimming() {
    SwimLoop::Hooks hooks;
    hooks.nextTarget = [this]() -> std::optional<eng::Vector3> {
        return fishMoveRange ? fishMoveRange->GetNextPoint_Local(transform()->parent()) : std::nullopt;
    };
    hooks.face = [this](bool isRight) { SwimDirection(isRight); };
    hooks.speed = [this] { return Speed(); };
    hooks.bobHeight = kBobHeight;
    if (!fishMoveRange)
        hooks.startWarning = "FishMove '" + gameObject()->path() + "': no swim range; it bobs in place";
    return SwimLoop::Run(*this, std::move(hooks), moveTween, idleTween);
}

eng::Task FishMove::RestartAfter(float seconds) {
    co_await eng::waitForSeconds(seconds);
    // Emptied first, because this task is ending and RestartPending must not report it once the
    // swim is on.
    restart_ = {};
    StartSwim();
}

void FishMove::OnPressed() {
    mouseDown = true;
    // The first drag step then compares with the press point and not with the end of an earlier
    // drag.
    lastTouchPos_W = touchPos_W;
    // A restart still waiting from an earlier release would start a swim under the finger's
    // next release pause or alongside the next one.
    if (restart_) stopTask(restart_);
    restart_ = {};
    StopSwim();
}

void FishMove::DragMove() {
    TouchItem::DragMove();
    // Steps of 0.01 or less keep the present facing, so a trembling finger does not flip the fish:
    // x from 1.00 to 1.005 changes nothing, 1.00 to 1.02 turns it right.
    if (lastTouchPos_W.x < touchPos_W.x - kTurnThreshold)
        SwimDirection(true);
    else if (lastTouchPos_W.x > touchPos_W.x + kTurnThreshold)
        SwimDirection(false);
    lastTouchPos_W = touchPos_W;
}

void FishMove::MouseUp() {
    // Toys::MouseUp is not called here, so whatever the release needs is done in this method. With
    // mouseDown cleared, SwimDirection goes back to size 1.
    mouseDown = false;
    canMove = false;
    eng::Transform* tf = transform();
    scaleTween.kill();
    scaleTween = eng::Tweens::scale(tf, tf->localScale() / MyConst::dragScale, 0.1f);
    SetThisSortingOrder(0);
    // The assigned reference wins; the component on the fish's own object is the fallback, and
    // having neither is fine.
    DragMoveCam* edge = dragMoveCam ? dragMoveCam.get() : gameObject()->getComponent<DragMoveCam>();
    if (edge) edge->canMove = false;
    if (restart_) stopTask(restart_);
    // The handle is kept so that a press or a disable during the pause can still cancel the
    // restart.
    restart_ = startTask(RestartAfter(eng::Random::range(1.0f, 2.0f)));
}

}  // namespace tt
