#pragma once
// A handle to one running tween. Copies refer to the same tween; a handle whose tween was killed
// (or whose engine is gone) reads as inactive and every call on it does nothing. The setters
// return the handle so that a set-up reads as one chain:
//
//   tween_ = Tweens::move(t, {0, 2, 0}, 0.5f).setEase(Ease::OutBack).setDelay(0.2f).onComplete(done);
//
// A frame task can wait for a tween, so that steps read top to bottom:
//
//   Task drop(Handle<Transform> t) {
//       if (!co_await Tweens::moveY(t.get(), 0.0f, 0.3f)) co_return;  // killed: stop here
//       co_await Tweens::scale(t.get(), 0.0f, 0.2f);
//   }
//
// `co_await tween` resumes the task inside the tween stage when the tween completes (true), at
// once inside the kill when it is killed (false), and in the next task step when it died with its
// target (false). A task that dies first (its host deactivated or destroyed) is never resumed.
#include <functional>
#include <memory>

#include "engine/core/Task.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace eng {

class TweenCore;

class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenCore>& core) : core_(core) {}

    // Options.
    Tween& setEase(Ease ease, float overshoot = kDefaultEaseOvershoot, float period = 0.0f);
    Tween& setEase(AnimationCurve curve);
    // Start values are read when the delay ends.
    Tween& setDelay(float seconds);
    // loops < 0: endless.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    // The end value becomes the start value, applied now; the current value becomes the end.
    Tween& from(bool relative = false);
    // The end value is added to the start value when the tween starts.
    Tween& setRelative(bool relative = true);
    Tween& setId(TweenId id);
    // With auto-kill off a completed tween stays alive and can be restarted or rewound.
    Tween& setAutoKill(bool autoKill);
    Tween& setIgnoreTimeScale(bool ignore = true);
    // Starts paused: nothing moves until play().
    Tween& setPaused(bool paused = true);

    // Callbacks; each may be set or replaced while the tween runs.
    Tween& onStart(Callback fn);
    Tween& onUpdate(Callback fn);
    Tween& onStepComplete(Callback fn);  // at the end of every loop
    Tween& onComplete(Callback fn);

    // Controls.
    void play();
    void pause();
    // From the start value; with includeDelay the delay is waited again.
    void restart(bool includeDelay = true);
    // To the start value, paused.
    void rewind(bool includeDelay = true);
    // Plays backwards from where it is to the start, then pauses there.
    void smoothRewind();
    // Jumps to the end value and runs the complete callback.
    void complete();
    void kill(bool complete = false);

    bool isActive() const;
    bool isPlaying() const;
    bool isComplete() const;
    float duration() const;
    double elapsed() const;
    int completedLoops() const;
    TweenId id() const;

    explicit operator bool() const { return isActive(); }

    struct Awaiter;
    Awaiter operator co_await() const;

private:
    std::shared_ptr<TweenCore> live() const;
    std::weak_ptr<TweenCore> core_;
};

struct Tween::Awaiter {
    std::weak_ptr<TweenCore> core;
    // No wait for a none handle, or for a tween that has ended already.
    bool await_ready() const noexcept;
    bool await_suspend(Task::Coroutine coroutine);
    // Whether the tween completed (false: killed, or gone with its target).
    bool await_resume() const noexcept;
};

inline Tween::Awaiter Tween::operator co_await() const {
    return Awaiter{core_};
}

}  // namespace eng
