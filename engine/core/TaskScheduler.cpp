/*
 * Runs frame tasks: start() takes over a coroutine and runs its first step, and later steps come
 * from the frame step, the end-of-frame step or wake(). tasks_ owns the states, while byId_ and
 * byHost_ index the unfinished ones. finish() drops a task from both indexes but leaves its state
 * in tasks_, so a loop over the list stays valid until compact() frees it.
 */
#include "engine/core/TaskScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

TaskScheduler::TaskScheduler(const Time& time) : time_(time) {}

TaskScheduler::~TaskScheduler() {
    killAll();
}

TaskHandle TaskScheduler::start(Behaviour& host, std::string name, Task task) {
    if (!task.valid()) return {};
    if (!host.gameObject() || !host.gameObject()->activeInHierarchy()) {
        Log::warning("task not started: its host '" +
                     (host.gameObject() ? host.gameObject()->name() : std::string("?")) + "' is inactive");
        return {};
    }
    auto state = std::make_unique<TaskState>();
    state->id = nextId_++;
    state->coroutine = task.release();
    // Awaiters reach the state through the promise, so this must be set before the first resume.
    state->coroutine.promise().state = state.get();
    state->host = host.id();
    state->name = std::move(name);
    // The state is on the heap, so this reference survives the push_back and later growth of
    // tasks_.
    TaskState& s = *state;
    byId_[s.id] = &s;
    byHost_[s.host].push_back(s.id);
    tasks_.push_back(std::move(state));
    const std::uint64_t id = s.id;
    resume(s);  // the first step runs inside the start call
    return TaskHandle(id);
}

TaskHandle TaskScheduler::startChild(TaskState& parent, Task child) {
    Object* host = ObjectRegistry::instance().resolve(parent.host);
    auto* behaviour = dynamic_cast<Behaviour*>(host);
    // The awaiter treats an empty handle as a child that has already ended, so the parent
    // continues.
    if (!behaviour) return {};
    return start(*behaviour, {}, std::move(child));
}

void TaskScheduler::beginWait(TaskState& state, Wait wait) {
    state.wait = std::move(wait);
    state.waitFrame = time_.frameCount();
    // A new number for each wait lets wake() turn away a call meant for an earlier wait of the
    // same task.
    ++state.waitSerial;
    switch (state.wait.kind) {
        case WaitKind::Seconds:
            state.waitUntilTime = time_.time() + state.wait.seconds;
            break;
        case WaitKind::RealSeconds:
            state.waitUntilTime = time_.realtimeSinceStartup() + state.wait.seconds;
            break;
        case WaitKind::EndOfFrame:
            // Parked tasks are passed over by runFrameStep() and wake().
            state.parked = true;
            endOfFrame_.push_back(state.id);
            break;
        default:
            break;
    }
}

bool TaskScheduler::ready(const TaskState& s) const {
    switch (s.wait.kind) {
        case WaitKind::None:
            return true;
        case WaitKind::NextFrame:
            return time_.frameCount() > s.waitFrame;
        case WaitKind::Seconds:
            // The frame test makes even a zero-second wait last until a later frame. The slack
            // keeps rounding from costing an extra frame: a deadline of 5.5 is already met at
            // 5.4999999995.
            return time_.frameCount() > s.waitFrame && time_.time() + 1e-9 >= s.waitUntilTime;
        case WaitKind::RealSeconds:
            return time_.frameCount() > s.waitFrame && time_.realtimeSinceStartup() + 1e-9 >= s.waitUntilTime;
        case WaitKind::EndOfFrame:
            return false;  // resumed by the end-of-frame step only
        case WaitKind::Until:
            // A missing condition counts as met, here and for While, so the task cannot wait
            // forever on nothing.
            return !s.wait.condition || s.wait.condition();
        case WaitKind::While:
            return !s.wait.condition || !s.wait.condition();
        case WaitKind::OtherTask:
            return !isRunning(s.wait.otherTask);
    }
    return true;
}

void TaskScheduler::resume(TaskState& s) {
    if (s.finished) return;
    // Cleared before the step, because the step records its next wait in the same field.
    s.wait = {};
    s.child = 0;
    s.running = true;
    s.coroutine.resume();
    s.running = false;
    if (s.coroutine.done() || s.stopRequested) finish(s);
}

void TaskScheduler::finish(TaskState& s) {
    // A coroutine must not be destroyed while it is executing, so a task that stops itself is only
    // marked, and resume() calls finish() again after the step.
    if (s.running) {
        s.stopRequested = true;  // destroyed when its current step returns
        return;
    }
    if (s.coroutine) {
        // Detached first: destroying the frame runs the destructors of its locals, and if one of
        // them leads back here, the nested call finds no coroutine to destroy twice.
        auto coroutine = std::exchange(s.coroutine, {});
        coroutine.destroy();
    }
    if (s.finished) return;
    s.finished = true;
    // A child awaited as part of this task's body ends with it.
    if (const std::uint64_t child = std::exchange(s.child, 0))
        if (auto it = byId_.find(child); it != byId_.end()) finish(*it->second);
    byId_.erase(s.id);
    auto it = byHost_.find(s.host);
    if (it != byHost_.end()) {
        std::erase(it->second, s.id);
        if (it->second.empty()) byHost_.erase(it);
    }
    dirty_ = true;
}

bool TaskScheduler::wake(std::uint64_t taskId, std::uint64_t waitSerial) {
    auto it = byId_.find(taskId);
    if (it == byId_.end()) return false;  // ended, or died with its host
    TaskState& s = *it->second;
    if (s.finished || s.stopRequested || s.running || s.parked || s.waitSerial != waitSerial) return false;
    // No compaction here: a frame step may be walking the task list around this call.
    resume(s);
    return true;
}

void TaskScheduler::stop(TaskHandle task) {
    auto it = byId_.find(task.id());
    if (it != byId_.end()) finish(*it->second);  // a running task finishes its current step first
}

void TaskScheduler::stopNamed(Behaviour& host, std::string_view name) {
    auto it = byHost_.find(host.id());
    if (it == byHost_.end()) return;
    // Copied because finish() removes ids from this list and may erase it. Each id is looked up
    // again, since ending a parent may already have ended its child.
    const std::vector<std::uint64_t> ids = it->second;
    for (std::uint64_t id : ids) {
        auto found = byId_.find(id);
        if (found != byId_.end() && found->second->name == name) stop(TaskHandle(id));
    }
}

void TaskScheduler::killHostedBy(const Behaviour& host) {
    auto it = byHost_.find(host.id());
    if (it == byHost_.end()) return;
    const std::vector<std::uint64_t> ids = it->second;
    for (std::uint64_t id : ids) {
        auto found = byId_.find(id);
        if (found == byId_.end()) continue;
        finish(*found->second);
    }
}

// A task told to stop in mid-step already counts as ended here, though runningCount() still
// includes it until the step returns.
bool TaskScheduler::isRunning(std::uint64_t id) const {
    auto it = byId_.find(id);
    return it != byId_.end() && !it->second->finished && !it->second->stopRequested;
}

std::size_t TaskScheduler::runningCount() const {
    return byId_.size();
}

void TaskScheduler::runFrameStep() {
    // Tasks started or re-suspended during this step are looked at in the next one.
    const std::size_t count = tasks_.size();
    // Walked by index, because a resumed task may start others and grow tasks_, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        TaskState& s = *tasks_[i];
        if (s.finished || s.parked || s.running) continue;
        if (ready(s)) resume(s);
    }
    if (dirty_) compact();
}

void TaskScheduler::runEndOfFrameStep() {
    std::vector<std::uint64_t> ids;
    // Swapped out so that a task waiting for the end of the frame again goes into the next batch
    // instead of this one.
    ids.swap(endOfFrame_);
    for (std::uint64_t id : ids) {
        auto it = byId_.find(id);
        // A task stopped while parked leaves its id in the list, and it is dropped here.
        if (it == byId_.end()) continue;
        TaskState& s = *it->second;
        s.parked = false;
        resume(s);
    }
    if (dirty_) compact();
}

void TaskScheduler::compact() {
    dirty_ = false;
    // Erasing shifts the positions that runFrameStep() walks, so this runs only after its loop.
    std::erase_if(tasks_, [](const std::unique_ptr<TaskState>& s) { return s->finished && !s->running; });
}

void TaskScheduler::killAll() {
    for (auto& s : tasks_) {
        s->running = false;
        finish(*s);
    }
    tasks_.clear();
    byId_.clear();
    byHost_.clear();
    endOfFrame_.clear();
}

}  // namespace eng
