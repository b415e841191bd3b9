/*
 * Advances a tween through delay, start, loops and completion, and hands each eased progress to
 * the subclass to write. advance() moves the position, applyAt() splits it into a loop and a
 * progress, and applyLoop() adds loop direction and ease. User callbacks run through fire(), whose
 * false result means the tween died and the caller must stop. Captured values are kept for the
 * tween's whole life, so restarts reuse them.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>

namespace eng {

// NaN, infinite and negative durations become 0, which completes on the first advance after the
// delay.
TweenCore::TweenCore(float duration) : duration_(std::isfinite(duration) && duration > 0 ? duration : 0) {}

void TweenCore::bindTarget(const Object* target, const GameObject* owner) {
    hasTarget_ = target != nullptr;
    target_ = Handle<Object>(target);
    ownerId_ = owner ? owner->id() : ObjectId{};
}

// Matches the written object or its owner, so a tween on a component is also found through its
// game object.
bool TweenCore::matchesTarget(const Object* object) const {
    if (!object || !hasTarget_) return false;
    return target_.id() == object->id() || ownerId_ == object->id();
}

void TweenCore::setEase(Ease ease, float overshoot, float period) {
    ease_ = ease;
    overshoot_ = overshoot;
    period_ = period;
    useCurve_ = false;
}

void TweenCore::setEaseCurve(AnimationCurve curve) {
    curve_ = std::move(curve);
    useCurve_ = true;
}

// Stores -1 for endless and otherwise at least 1; applyAt() relies on this when it takes the last
// loop as loops_ - 1.
void TweenCore::setLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
}

// Marking the values as captured stops startUp() from reading them again and undoing the swap.
void TweenCore::makeFrom(bool relative) {
    if (killed_ || captured_ || !targetAlive()) return;
    captureFrom(relative);
    captured_ = true;
    applyValue(0, 0);
}

// Zero duration is tested before endless, so an endless tween of no length ends instead of looping
// forever.
double TweenCore::totalDuration() const {
    if (duration_ <= 0) return 0;
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration_) * loops_;
}

float TweenCore::easeAt(float progress) const {
    if (useCurve_) return curve_.evaluate(progress);
    return evaluateEase(ease_, progress, overshoot_, period_);
}

bool TweenCore::fire(const Callback& callback) {
    if (callback) {
        // A copy, so that a callback that replaces itself keeps running to its end.
        Callback run = callback;
        run();
    }
    // The callback may have destroyed the target, so this is checked before anything more is
    // written.
    if (!targetAlive()) killed_ = true;
    return !killed_;
}

// Capture and start callback have separate flags because makeFrom() captures without firing.
// Neither is reset, so a restart does not fire onStart again.
bool TweenCore::startUp() {
    if (!captured_) {
        captureValues(relative_);
        captured_ = true;
    }
    if (!startFired_) {
        startFired_ = true;
        return fire(onStart);
    }
    return true;
}

// With duration 0.5 and 4 loops, position 1.2 is loop 2 at progress 0.4. The end, 2.0, is handled
// apart as loop 3 at progress 1; dividing would give the start of a loop 4.
void TweenCore::applyAt(double position) {
    int loop = 0;
    float t = 1;
    if (duration_ <= 0 || position >= totalDuration()) {
        loop = loops_ < 0 ? 0 : loops_ - 1;
    } else {
        loop = static_cast<int>(std::floor(position / duration_));
        t = static_cast<float>((position - static_cast<double>(loop) * duration_) / duration_);
        if (t < 0) t = 0;
        if (t > 1) t = 1;
    }
    applyLoop(loop, t);
}

void TweenCore::applyLoop(int loop, float t) {
    if (!useCurve_ && ease_ == Ease::Unset) {
        applyValue(0, 0);  // unset: no motion at all, not even at the end
        return;
    }
    float progress = t;
    // Odd loops run backwards, so two yoyo loops end on the start value.
    if (loopType_ == LoopType::Yoyo && (loop % 2) == 1) progress = 1 - t;
    const int offset = loopType_ == LoopType::Incremental ? loop : 0;
    applyValue(easeAt(progress), offset);
}

void TweenCore::advance(float deltaTime) {
    if (killed_) return;
    if (!targetAlive()) {
        killed_ = true;
        return;
    }
    if (!playing_ || completed_) return;
    double dt = deltaTime;
    if (!backwards_ && delayElapsed_ < delay_) {
        delayElapsed_ += deltaTime;
        if (delayElapsed_ < delay_) return;
        // Time beyond the delay goes into the tween: delay 0.2, 0.19 waited and a 0.02 frame leave
        // 0.01 to play.
        dt = delayElapsed_ - delay_;
        delayElapsed_ = delay_;
    }
    if (!startUp()) return;

    if (backwards_) {
        position_ -= dt;
        if (position_ <= 0) {
            position_ = 0;
            completedLoops_ = 0;
            applyAt(0);
            // Cleared before the update callback, so that a play() or restart() made there holds.
            backwards_ = false;
            playing_ = false;
            fire(onUpdate);
            return;
        }
        completedLoops_ = duration_ > 0 ? static_cast<int>(std::floor(position_ / duration_)) : 0;
        applyAt(position_);
        fire(onUpdate);
        return;
    }

    position_ += dt;
    const double total = totalDuration();
    if (position_ >= total) {
        position_ = total;
        applyAt(position_);
        if (!fire(onUpdate)) return;
        finish();
        return;
    }
    applyAt(position_);
    if (!fire(onUpdate)) return;
    const int loop = duration_ > 0 ? static_cast<int>(std::floor(position_ / duration_)) : 0;
    // A long frame can cross several loops, and each gets its step callback: 0.35 s into an
    // endless 0.1 s tween gives three.
    while (completedLoops_ < loop) {
        ++completedLoops_;
        if (!fire(onStepComplete)) return;
        if (completed_ || position_ < static_cast<double>(completedLoops_) * duration_) return;  // restarted
    }
}

void TweenCore::finish() {
    // Endless gets here only with zero duration and then counts as one loop.
    const int loops = loops_ < 0 ? completedLoops_ + 1 : loops_;
    while (completedLoops_ < loops) {
        ++completedLoops_;
        if (!fire(onStepComplete)) return;
    }
    // Set before the callback, because a restart() inside it clears the flag again.
    completed_ = true;
    ended(fire(onComplete));
}

void TweenCore::ended(bool alive) {
    // The complete callback may have restarted the tween; then it lives on.
    if (alive && completed_ && autoKill_) killed_ = true;
    // A kill inside the callback has already emptied the listener list, so no listener runs twice.
    if (completed_ || killed_) notifyEnded();
}

void TweenCore::notifyEnded() {
    // Taken out first: a listener may resume a task that waits for this tween again.
    std::vector<Callback> listeners;
    listeners.swap(endListeners_);
    for (auto& listener : listeners)
        if (listener) listener();
}

// Does not revive a completed tween: advance() skips it until restart() or smoothRewind() clears
// the completed flag.
void TweenCore::play() {
    if (killed_) return;
    playing_ = true;
}

void TweenCore::restart(bool includeDelay) {
    if (!isActive()) return;
    position_ = 0;
    completedLoops_ = 0;
    completed_ = false;
    backwards_ = false;
    playing_ = true;
    delayElapsed_ = includeDelay ? 0 : delay_;
    // Shows the start value at once, even while the delay is waited again. Without a capture there
    // is nothing to write yet.
    if (captured_) applyAt(0);
}

void TweenCore::rewind(bool includeDelay) {
    if (!isActive()) return;
    restart(includeDelay);
    playing_ = false;
}

void TweenCore::smoothRewind() {
    if (!isActive()) return;
    if (!captured_ || position_ <= 0) {
        rewind(true);
        return;
    }
    completed_ = false;
    backwards_ = true;
    playing_ = true;
}

// Skips the start, update and step callbacks; only onComplete runs.
void TweenCore::complete() {
    if (!isActive() || completed_) return;
    if (!captured_) {
        captureValues(relative_);
        captured_ = true;
    }
    backwards_ = false;
    delayElapsed_ = delay_;
    if (endless()) {
        // An endless tween completes at the end of the loop it is in.
        const int loop = static_cast<int>(std::floor(position_ / duration_));
        position_ = static_cast<double>(loop + 1) * duration_;
        completedLoops_ = loop + 1;
        // At duration 0.5 and position 1.2 this writes loop 2 at its end, position 1.5.
        // applyAt(1.5) would write the start of loop 3 instead.
        applyLoop(loop, 1);
    } else {
        position_ = totalDuration();
        completedLoops_ = loops_;
        applyAt(position_);
    }
    startFired_ = true;
    completed_ = true;
    ended(fire(onComplete));
}

void TweenCore::kill(bool withCompletion) {
    if (killed_) return;
    if (withCompletion) complete();
    // Set before the listeners run, so they see the tween as dead, even if the complete callback
    // restarted it.
    killed_ = true;
    notifyEnded();
}

}  // namespace eng
