#pragma once
// Factories of one-shot delayed actions. Each returns a frame task that the caller starts on its
// own behaviour (the action then dies with that object, deactivation included) or on the shared
// host (CoroutineUtils). The forms taking an owner run the action only while that component still
// exists, so an action that reaches into its owner is safe on the shared host too.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace tt {

class DelayToInvoke {
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    // After `delaySeconds` of game time.
    static eng::Task DelayToInvokeDo(Action action, double delaySeconds);
    // At the end of the current frame, after drawing.
    static eng::Task DelayToInvokeDoEndFrame(Action action);
    // After `frameCount` frames; with 0 or less at once, inside the start call.
    static eng::Task DelayToInvokeFrame(Action action, int frameCount);
    // Once `condition` holds (tested once per frame).
    static eng::Task DelayToInvokeUntil(Action action, Condition condition);
    // Once `condition` no longer holds.
    static eng::Task DelayToInvokeWhile(Action action, Condition condition);

    // The same, skipped when `owner` has been destroyed by the time the action is due.
    static eng::Task DelayToInvokeDo(const eng::Component* owner, Action action, double delaySeconds);
    static eng::Task DelayToInvokeDoEndFrame(const eng::Component* owner, Action action);
    static eng::Task DelayToInvokeFrame(const eng::Component* owner, Action action, int frameCount);
    static eng::Task DelayToInvokeUntil(const eng::Component* owner, Action action, Condition condition);
    static eng::Task DelayToInvokeWhile(const eng::Component* owner, Action action, Condition condition);

private:
    static Action guarded(const eng::Component* owner, Action action);
};

}  // namespace tt
