#pragma once
// Frame tasks: C++20 coroutines that wait across frames. A task body returns Task and suspends on
// one of the waits below; the scheduler resumes it in the frame's task step (or at the end of the
// frame). Bodies hold handles, never raw pointers, across a wait: the world may change meanwhile.
//
//   Task blink(Handle<GameObject> lamp) {
//       while (lamp) { lamp->setActive(!lamp->activeSelf()); co_await waitForSeconds(0.5f); }
//   }
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace eng {

class TaskScheduler;
struct TaskState;

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Until, While, OtherTask };

struct Wait {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> condition;
    std::uint64_t otherTask = 0;
};

// Names a running task; reads as not running once it has finished or was stopped.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    bool isRunning() const;
    explicit operator bool() const { return isRunning(); }
    friend bool operator==(const TaskHandle&, const TaskHandle&) = default;

private:
    std::uint64_t id_ = 0;
};

class Task {
public:
    struct promise_type {
        TaskState* state = nullptr;
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Coroutine coroutine) : coroutine_(coroutine) {}
    Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool valid() const { return static_cast<bool>(coroutine_); }
    Coroutine release() { return std::exchange(coroutine_, {}); }

    // `co_await childTask()` runs the child on the same host and waits for it to end.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    Coroutine coroutine_;
};

struct Task::ChildAwaiter {
    Task child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Coroutine parent);
    void await_resume() const noexcept {}
};

inline Task::ChildAwaiter Task::operator co_await() && {
    return ChildAwaiter{std::move(*this)};
}

// The awaiter behind every wait: it records the wait on the suspended task.
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Task::Coroutine coroutine);
    void await_resume() const noexcept {}
};

WaitAwaiter nextFrame();
WaitAwaiter waitForSeconds(double seconds);          // scaled game time
WaitAwaiter waitForSecondsRealtime(double seconds);  // real time, ignores the time scale
WaitAwaiter waitForEndOfFrame();
WaitAwaiter waitUntil(std::function<bool()> condition);
WaitAwaiter waitWhile(std::function<bool()> condition);
WaitAwaiter waitFor(TaskHandle other);  // until that task has ended

}  // namespace eng
