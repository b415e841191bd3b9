/*
 * Passes each message to the registered sinks, then prints it to standard error if the switch is
 * on. The sinks, their ids and the switch live in one shared state: the mutex guards the list and
 * the id counter, and the switch is atomic so that write reads it without locking.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace eng {
namespace {

struct LogState {
    std::mutex mutex;
    std::atomic<bool> enabled{true};
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
};

// Built on first use, so logging also works during static initialization.
LogState& state() {
    static LogState s;
    return s;
}

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

}  // namespace

void Log::info(std::string_view message) {
    write(LogLevel::Info, message);
}
void Log::warning(std::string_view message) {
    write(LogLevel::Warning, message);
}
void Log::error(std::string_view message) {
    write(LogLevel::Error, message);
}

void Log::write(LogLevel level, std::string_view message) {
    LogState& s = state();
    // Sinks are called from a copy after the lock is released, so a sink may call addSink or
    // removeSink without deadlocking on the mutex. A sink added that way first sees the next
    // message.
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        sinks.reserve(s.sinks.size());
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    for (auto& sink : sinks) sink(level, message);
    // The switch governs this print only; the sinks have already run.
    if (s.enabled.load(std::memory_order_relaxed)) print(level, message);
}

void Log::print(LogLevel level, std::string_view message) {
    print(level, message, {});
}

void Log::print(LogLevel level, std::string_view message, std::string_view lead) {
    // One write per line, so lines from several threads never interleave.
    std::string line;
    // The longest prefix, "warning: ", has 9 characters, and the newline makes 10, so 16 spare
    // bytes avoid a second allocation.
    line.reserve(lead.size() + message.size() + 16);
    line.append(lead).append(prefix(level)).append(message).push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Log::setEnabled(bool enabled) {
    state().enabled = enabled;
}
bool Log::enabled() {
    return state().enabled;
}

int Log::addSink(Sink sink) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::removeSink(int id) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](auto& entry) { return entry.first == id; });
}

LogCapture::LogCapture() {
    // Stores the bare message without its level prefix, and does so even while printing is
    // switched off.
    sink_ = Log::addSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() {
    Log::removeSink(sink_);
}

bool LogCapture::contains(std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace eng
