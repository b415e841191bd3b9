/*
 * Runs delayed jobs on one thread. Posting adds a job under the mutex and wakes loop(), which
 * sleeps until the earliest job is due and runs it with the mutex released, so a job may post
 * further jobs.
 */
#include "engine/platform/WorkerThread.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace eng {

// thread_ is declared last, so the mutex, the queue and the flags exist before loop() starts using
// them.
WorkerThread::WorkerThread(std::string name) : name_(std::move(name)), thread_([this] { loop(); }) {}

WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void WorkerThread::postAfter(std::chrono::milliseconds delay, std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        jobs_.push_back(Job{std::chrono::steady_clock::now() + delay, nextOrder_++, std::move(job)});
    }
    wake_.notify_all();
}

void WorkerThread::loop() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (jobs_.empty()) {
            wake_.wait(lock);
            continue;
        }
        // The vector is unsorted. Jobs due at the same instant run in the order they were posted.
        auto next = std::min_element(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (auto due = next->due; due > std::chrono::steady_clock::now()) {
            wake_.wait_until(lock, due);  // jobs_ may change while waiting: keep no iterator
            continue;
        }
        // Taken out of the queue before unlocking, since a post from then on can move the vector's
        // elements.
        std::function<void()> run = std::move(next->run);
        jobs_.erase(next);
        lock.unlock();
        try {
            if (run) run();
        } catch (const std::exception& e) {
            Log::error(name_ + ": a background job failed: " + e.what());
        }
        lock.lock();
    }
}

}  // namespace eng
