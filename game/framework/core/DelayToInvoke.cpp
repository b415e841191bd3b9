/*
 * Builds delayed actions as coroutines that wait and then run the action, if one was given. The
 * owner forms are plain functions, not coroutines: each wraps its action in guarded() and returns
 * the task of the matching form without an owner. The owner is tested when the action is due, not
 * when the task is made.
 */
#include "game/framework/core/DelayToInvoke.h"

#include "engine/core/Handle.h"

namespace tt {

// Coroutine parameters are copied into the task's frame, so the actions live as long as the task.
eng::Task DelayToInvoke::DelayToInvokeDo(Action action, double delaySeconds) {
    co_await eng::waitForSeconds(delaySeconds);
    if (action) action();
}

eng::Task DelayToInvoke::DelayToInvokeDoEndFrame(Action action) {
    co_await eng::waitForEndOfFrame();
    if (action) action();
}

eng::Task DelayToInvoke::DelayToInvokeFrame(Action action, int frameCount) {
    // A frameCount of 2 passes two waits before the action runs; 0 or a negative count skips the
    // loop, so the action runs without any wait.
    for (int frame = 0; frame < frameCount; ++frame) co_await eng::nextFrame();
    if (action) action();
}

eng::Task DelayToInvoke::DelayToInvokeUntil(Action action, Condition condition) {
    co_await eng::waitUntil(std::move(condition));
    if (action) action();
}

eng::Task DelayToInvoke::DelayToInvokeWhile(Action action, Condition condition) {
    co_await eng::waitWhile(std::move(condition));
    if (action) action();
}

// The wrapper keeps a handle instead of the raw pointer, which could dangle by the time the task
// wakes; a destroyed owner turns the action into a no-op.
DelayToInvoke::Action DelayToInvoke::guarded(const eng::Component* owner, Action action) {
    return [guard = eng::Handle<eng::Component>(owner), action = std::move(action)] {
        if (guard && action) action();
    };
}

eng::Task DelayToInvoke::DelayToInvokeDo(const eng::Component* owner, Action action, double delaySeconds) {
    return DelayToInvokeDo(guarded(owner, std::move(action)), delaySeconds);
}

eng::Task DelayToInvoke::DelayToInvokeDoEndFrame(const eng::Component* owner, Action action) {
    return DelayToInvokeDoEndFrame(guarded(owner, std::move(action)));
}

eng::Task DelayToInvoke::DelayToInvokeFrame(const eng::Component* owner, Action action, int frameCount) {
    return DelayToInvokeFrame(guarded(owner, std::move(action)), frameCount);
}

eng::Task DelayToInvoke::DelayToInvokeUntil(const eng::Component* owner, Action action, Condition condition) {
    eng::Handle<eng::Component> guard(owner);
    // The condition may reach into the owner too: once the owner is gone the wait ends and the
    // guarded action is skipped.
    return DelayToInvokeUntil(guarded(owner, std::move(action)),
                              [guard, condition = std::move(condition)] { return !guard || condition(); });
}

eng::Task DelayToInvoke::DelayToInvokeWhile(const eng::Component* owner, Action action, Condition condition) {
    eng::Handle<eng::Component> guard(owner);
    // The guard works the other way round from the Until form: this wait ends on false, so a lost
    // owner has to make the condition false. It is tested first, so condition() is not called once
    // the owner is gone.
    return DelayToInvokeWhile(guarded(owner, std::move(action)),
                              [guard, condition = std::move(condition)] { return guard && condition(); });
}

}  // namespace tt
