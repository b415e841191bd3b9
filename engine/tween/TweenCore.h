#pragma once
// The state machine shared by every tween: options, delay, loops, direction, callbacks and the
// controls. Subclasses only read start values from their target and write eased values back.
// Tween cores live in the Tweens service; code reaches them through Tween handles.
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace eng {

class TweenCore {
public:
    using Callback = std::function<void()>;

    explicit TweenCore(float duration);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Binds the tween to the object it animates: it dies silently with it. `target` is the
    // component or object written to; the owner is the scene object that holds it.
    void bindTarget(const Object* target, const GameObject* owner);
    bool hasTarget() const { return hasTarget_; }
    bool targetAlive() const { return (!hasTarget_ || target_.get() != nullptr) && (!alive_ || alive_()); }
    // For targets that are not scene objects (materials): the tween dies silently once it is false.
    void bindLiveness(std::function<bool()> alive) { alive_ = std::move(alive); }
    bool matchesTarget(const Object* object) const;
    ObjectId ownerId() const { return ownerId_; }

    // Options. They take effect when the tween next starts (ease and callbacks at once).
    void setEase(Ease ease, float overshoot, float period);
    void setEaseCurve(AnimationCurve curve);
    void setDelay(float seconds) { delay_ = seconds > 0 ? seconds : 0; }
    void setLoops(int loops, LoopType type);
    void setRelative(bool relative) { relative_ = relative; }
    void setAutoKill(bool autoKill) { autoKill_ = autoKill; }
    void setIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }
    void setId(TweenId id) { id_ = std::move(id); }
    // Turns the tween into a from-tween: the current value becomes the end, the given value
    // (added to the current one when relative) the start, and the start is applied now.
    void makeFrom(bool relative);

    Callback onStart, onUpdate, onStepComplete, onComplete;

    // Runs once the tween has ended: completed (and not restarted by its complete callback) or
    // killed by a control, after its own callbacks. A tween that dies with its target runs none.
    // This is how a frame task waiting for the tween learns that it may go on.
    void addEndListener(Callback listener) { endListeners_.push_back(std::move(listener)); }

    // Per frame, from the Tweens service.
    void advance(float deltaTime);

    // Controls.
    void play();
    void pause() { playing_ = false; }
    void restart(bool includeDelay);
    void rewind(bool includeDelay);
    void smoothRewind();
    void complete();
    void kill(bool withCompletion);
    // Marks the tween dead without any callback (its target went away).
    void killSilently() { killed_ = true; }

    bool killed() const { return killed_; }
    bool isActive() const { return !killed_ && targetAlive(); }
    bool isPlaying() const { return isActive() && playing_ && !completed_; }
    bool isComplete() const { return completed_; }
    bool ignoresTimeScale() const { return ignoreTimeScale_; }
    const TweenId& id() const { return id_; }
    float duration() const { return duration_; }
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    int completedLoops() const { return completedLoops_; }
    // Time played, loops included, delay excluded.
    double position() const { return position_; }

protected:
    // Reads the start value from the target and resolves a relative end value.
    virtual void captureValues(bool relative) = 0;
    // Reads the current value as the end and sets the start from the parameter.
    virtual void captureFrom(bool relative) = 0;
    // Writes the value at eased progress `eased` plus `loopOffset` whole loops (incremental
    // loops). eased == 0 and eased == 1 with no offset must write the start and end exactly.
    virtual void applyValue(float eased, int loopOffset) = 0;

private:
    bool endless() const { return loops_ < 0 && duration_ > 0; }
    double totalDuration() const;
    bool startUp();  // false when the tween died in its start callback
    void applyAt(double position);
    void applyLoop(int loop, float t);
    float easeAt(float progress) const;
    bool fire(const Callback& callback);  // false when the tween died in the callback
    void finish();
    // After a completion: auto-kill, then the end listeners.
    void ended(bool alive);
    void notifyEnded();

    float duration_;
    Ease ease_ = Ease::OutQuad;
    float overshoot_ = kDefaultEaseOvershoot;
    float period_ = 0;
    bool useCurve_ = false;
    AnimationCurve curve_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool relative_ = false;
    bool autoKill_ = true;
    bool ignoreTimeScale_ = false;
    TweenId id_;

    bool hasTarget_ = false;
    Handle<Object> target_;
    ObjectId ownerId_;
    std::function<bool()> alive_;
    std::vector<Callback> endListeners_;

    bool killed_ = false;
    bool playing_ = true;
    bool captured_ = false;
    bool startFired_ = false;
    bool completed_ = false;
    bool backwards_ = false;
    float delayElapsed_ = 0;
    double position_ = 0;
    int completedLoops_ = 0;
};

}  // namespace eng
