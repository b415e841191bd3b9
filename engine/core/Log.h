#pragma once
// Engine log: one line per message, with a global on/off switch (off in the player by default,
// on with --log and in tests). Sinks let tests and the headless runner see what was logged.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void info(std::string_view message);
    static void warning(std::string_view message);
    static void error(std::string_view message);
    static void write(LogLevel level, std::string_view message);
    // Prints one line to standard error with its level's prefix, whatever the switch says; for
    // sinks that print (the switch does not silence them).
    static void print(LogLevel level, std::string_view message);
    // The same, with `lead` before the level's prefix (a frame stamp).
    static void print(LogLevel level, std::string_view message, std::string_view lead);

    // The global switch: when off nothing is printed, but sinks still hear errors.
    static void setEnabled(bool enabled);
    static bool enabled();

    // Returns an id for removeSink. Sinks are called on the calling thread.
    static int addSink(Sink sink);
    static void removeSink(int id);
};

// Collects every line written while it lives; for tests that check a log line was written.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    int sink_ = 0;
    std::vector<std::string> lines_;
};

}  // namespace eng
