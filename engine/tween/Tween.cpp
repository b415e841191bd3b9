/*
 * Forwards handle calls to a tween core that is held only weakly, and lets a coroutine wait for
 * that core to end. Options and controls go through live(), which turns a missing or killed core
 * into a no-op. The awaiter first checks whether the tween has ended, then sets up both a polled
 * condition and an end listener, and at last reads the outcome from the core.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Engine.h"
#include "engine/core/TaskScheduler.h"
#include "engine/tween/TweenCore.h"

namespace eng {

// The shared pointer keeps the core in memory for the whole call, even if a callback run by that
// call makes its owner drop it.
std::shared_ptr<TweenCore> Tween::live() const {
    auto core = core_.lock();
    return core && !core->killed() ? core : nullptr;
}

Tween& Tween::setEase(Ease ease, float overshoot, float period) {
    if (auto c = live()) c->setEase(ease, overshoot, period);
    return *this;
}
Tween& Tween::setEase(AnimationCurve curve) {
    if (auto c = live()) c->setEaseCurve(std::move(curve));
    return *this;
}
Tween& Tween::setDelay(float seconds) {
    if (auto c = live()) c->setDelay(seconds);
    return *this;
}
Tween& Tween::setLoops(int loops, LoopType type) {
    if (auto c = live()) c->setLoops(loops, type);
    return *this;
}
// Works only until the start values are captured, so it belongs in the set-up chain, before the
// tween first advances.
Tween& Tween::from(bool relative) {
    if (auto c = live()) c->makeFrom(relative);
    return *this;
}
Tween& Tween::setRelative(bool relative) {
    if (auto c = live()) c->setRelative(relative);
    return *this;
}
Tween& Tween::setId(TweenId id) {
    if (auto c = live()) c->setId(std::move(id));
    return *this;
}
Tween& Tween::setAutoKill(bool autoKill) {
    if (auto c = live()) c->setAutoKill(autoKill);
    return *this;
}
Tween& Tween::setIgnoreTimeScale(bool ignore) {
    if (auto c = live()) c->setIgnoreTimeScale(ignore);
    return *this;
}
Tween& Tween::setPaused(bool paused) {
    if (auto c = live()) paused ? c->pause() : c->play();
    return *this;
}
Tween& Tween::onStart(Callback fn) {
    if (auto c = live()) c->onStart = std::move(fn);
    return *this;
}
Tween& Tween::onUpdate(Callback fn) {
    if (auto c = live()) c->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::onStepComplete(Callback fn) {
    if (auto c = live()) c->onStepComplete = std::move(fn);
    return *this;
}
Tween& Tween::onComplete(Callback fn) {
    if (auto c = live()) c->onComplete = std::move(fn);
    return *this;
}

void Tween::play() {
    if (auto c = live()) c->play();
}
void Tween::pause() {
    if (auto c = live()) c->pause();
}
void Tween::restart(bool includeDelay) {
    if (auto c = live()) c->restart(includeDelay);
}
void Tween::rewind(bool includeDelay) {
    if (auto c = live()) c->rewind(includeDelay);
}
void Tween::smoothRewind() {
    if (auto c = live()) c->smoothRewind();
}
void Tween::complete() {
    if (auto c = live()) c->complete();
}
void Tween::kill(bool complete) {
    if (auto c = live()) c->kill(complete);
}

bool Tween::isActive() const {
    auto c = live();
    return c && c->isActive();
}
bool Tween::isPlaying() const {
    auto c = live();
    return c && c->isPlaying();
}
bool Tween::isComplete() const {
    auto c = live();
    return c && c->isComplete();
}
// This getter and the three below bypass live(): a killed tween still reports its values until its
// core is freed, then the defaults.
float Tween::duration() const {
    auto c = core_.lock();
    return c ? c->duration() : 0.0f;
}
double Tween::elapsed() const {
    auto c = core_.lock();
    return c ? c->position() : 0.0;
}
int Tween::completedLoops() const {
    auto c = core_.lock();
    return c ? c->completedLoops() : 0;
}
TweenId Tween::id() const {
    auto c = core_.lock();
    return c ? c->id() : TweenId{};
}

// A dead target counts as ended, since that end makes no listener call.
bool Tween::Awaiter::await_ready() const noexcept {
    auto c = core.lock();
    return !c || c->killed() || c->isComplete() || !c->targetAlive();
}

// Returning false lets the coroutine carry on at once instead of staying suspended with nothing to
// wake it.
bool Tween::Awaiter::await_suspend(Task::Coroutine coroutine) {
    TaskState* state = coroutine.promise().state;
    auto c = core.lock();
    if (!state || !c) return false;
    TaskScheduler& tasks = Engine::current().tasks();
    // The end listener resumes the task at once; the condition, polled in the task step, covers the
    // one end that has no listener call: the tween's death with its target.
    std::weak_ptr<TweenCore> weak = c;
    Wait wait;
    wait.kind = WaitKind::Until;
    // Holds the core weakly, so a waiting task does not keep the tween in memory; a freed core
    // counts as ended.
    wait.condition = [weak] {
        auto live = weak.lock();
        return !live || live->killed() || live->isComplete();
    };
    // Comes before the listener is added, so that the listener captures the serial as it stands
    // after the wait has begun.
    tasks.beginWait(*state, std::move(wait));
    c->addEndListener([&tasks, id = state->id, serial = state->waitSerial] { tasks.wake(id, serial); });
    return true;
}

// Auto-kill leaves the completed flag set, so a tween that finished and was then killed still
// gives true while its core exists.
bool Tween::Awaiter::await_resume() const noexcept {
    auto c = core.lock();
    return c && c->isComplete();
}

}  // namespace eng
