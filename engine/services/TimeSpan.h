#pragma once
// A length of time as records carry it: a count of 100 ns ticks, exact, with the text form
// "[-][d.]hh:mm:ss[.fffffff]" ("01:02:03" for 1 h 2 min 3 s) that reads back to the same tick.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    TimeSpan() = default;
    static TimeSpan fromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan fromParts(int hours, int minutes, int seconds, int days = 0);
    static std::optional<TimeSpan> fromText(std::string_view text);

    std::int64_t ticks() const { return ticks_; }
    std::string toText() const;

    friend bool operator==(const TimeSpan&, const TimeSpan&) = default;

private:
    explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t ticks_ = 0;
};

}  // namespace eng
