#pragma once
// Runs frame tasks: starts them on a host behaviour, resumes them when their wait is over, and
// kills them with their host (deactivation, destroy, scene unload) without running them further.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace eng {

class Behaviour;
class Time;

struct TaskState {
    std::uint64_t id = 0;
    Task::Coroutine coroutine;
    ObjectId host;
    std::string name;
    Wait wait;
    std::uint64_t waitFrame = 0;   // frame in which the current wait began
    std::uint64_t waitSerial = 0;  // names the current wait, for wake()
    double waitUntilTime = 0;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
    bool parked = false;      // waiting for the end of the frame
    std::uint64_t child = 0;  // a task awaited with `co_await child()`, which ends with this one
};

class TaskScheduler {
public:
    explicit TaskScheduler(const Time& time);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    TaskHandle start(Behaviour& host, std::string name, Task task);
    void stop(TaskHandle task);
    void stopNamed(Behaviour& host, std::string_view name);
    void killHostedBy(const Behaviour& host);
    bool isRunning(std::uint64_t id) const;
    std::size_t runningCount() const;

    // Frame steps.
    void runFrameStep();
    void runEndOfFrameStep();
    void killAll();

    // Used by the awaiters.
    void beginWait(TaskState& state, Wait wait);
    TaskHandle startChild(TaskState& parent, Task child);
    // Resumes a suspended task now, inside this call, when it is still alive and still in the wait
    // that `waitSerial` names (TaskState::waitSerial right after beginWait). For awaiters whose
    // event comes from outside the task step (a tween's end); returns whether it resumed.
    bool wake(std::uint64_t taskId, std::uint64_t waitSerial);

private:
    void resume(TaskState& state);
    void finish(TaskState& state);
    bool ready(const TaskState& state) const;
    void compact();

    const Time& time_;
    std::uint64_t nextId_ = 1;
    std::vector<std::unique_ptr<TaskState>> tasks_;
    std::unordered_map<std::uint64_t, TaskState*> byId_;
    std::unordered_map<ObjectId, std::vector<std::uint64_t>> byHost_;
    std::vector<std::uint64_t> endOfFrame_;
    bool dirty_ = false;
};

}  // namespace eng
