/*
 * Connects coroutines to the scheduler. A co_await on one of the waits calls beginWait(), which
 * records on the task's state what it is waiting for, and the scheduler resumes the coroutine once
 * that is met. Awaiting a child starts it as a task of its own on the same host and makes the
 * parent wait for its id.
 */
#include "engine/core/Task.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TaskScheduler.h"

namespace eng {

void Task::promise_type::unhandled_exception() {
    // A failing task ends; the frame goes on.
    try {
        // Rethrown only to sort it by type. Returning normally then takes the coroutine to its
        // final suspend point, where the scheduler sees done() and finishes the task.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::error(std::string("frame task ended by an exception: ") + e.what());
    } catch (...) {
        Log::error("frame task ended by an unknown exception");
    }
}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        // The frame held so far has no other owner and would leak if overwritten.
        if (coroutine_) coroutine_.destroy();
        coroutine_ = std::exchange(other.coroutine_, {});
    }
    return *this;
}

Task::~Task() {
    if (coroutine_) coroutine_.destroy();
}

bool TaskHandle::isRunning() const {
    return id_ != 0 && Engine::exists() && Engine::current().tasks().isRunning(id_);
}

bool Task::ChildAwaiter::await_suspend(Coroutine parent) {
    TaskState* state = parent.promise().state;
    // Without a state nothing could resume the parent later, so it carries on at once and the
    // child is not run.
    if (!state) return false;
    TaskScheduler& scheduler = Engine::current().tasks();
    const TaskHandle handle = scheduler.startChild(*state, std::move(child));
    if (!handle.isRunning()) return false;  // finished inside its first step: go straight on
    // Lets finish() end the child when the parent is stopped.
    state->child = handle.id();
    Wait w;
    w.kind = WaitKind::OtherTask;
    w.otherTask = handle.id();
    scheduler.beginWait(*state, std::move(w));
    return true;
}

bool WaitAwaiter::await_suspend(Task::Coroutine coroutine) {
    TaskState* state = coroutine.promise().state;
    if (!state) return false;
    Engine::current().tasks().beginWait(*state, std::move(wait));
    return true;
}

WaitAwaiter nextFrame() {
    return {Wait{WaitKind::NextFrame, 0, {}, 0}};
}
WaitAwaiter waitForSeconds(double seconds) {
    return {Wait{WaitKind::Seconds, seconds, {}, 0}};
}
WaitAwaiter waitForSecondsRealtime(double seconds) {
    return {Wait{WaitKind::RealSeconds, seconds, {}, 0}};
}
WaitAwaiter waitForEndOfFrame() {
    return {Wait{WaitKind::EndOfFrame, 0, {}, 0}};
}
WaitAwaiter waitUntil(std::function<bool()> condition) {
    return {Wait{WaitKind::Until, 0, std::move(condition), 0}};
}
WaitAwaiter waitWhile(std::function<bool()> condition) {
    return {Wait{WaitKind::While, 0, std::move(condition), 0}};
}
WaitAwaiter waitFor(TaskHandle other) {
    return {Wait{WaitKind::OtherTask, 0, {}, other.id()}};
}

}  // namespace eng
