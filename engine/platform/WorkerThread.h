#pragma once
// One background thread running posted jobs in order, optionally after a delay. The phone-only
// stand-ins use it to raise their callbacks off the main thread, as the real SDKs and plugins do.
// Destruction stops the thread: the job running finishes, jobs not yet started are dropped.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

class WorkerThread {
public:
    explicit WorkerThread(std::string name);
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void post(std::function<void()> job) { postAfter(std::chrono::milliseconds(0), std::move(job)); }
    void postAfter(std::chrono::milliseconds delay, std::function<void()> job);

    bool isWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }
    const std::string& name() const { return name_; }

private:
    struct Job {
        std::chrono::steady_clock::time_point due;
        std::uint64_t order;
        std::function<void()> run;
    };
    void loop();

    std::string name_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Job> jobs_;
    std::uint64_t nextOrder_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace eng
