#pragma once
// A calendar date and time of day without a time zone, as records carry them: a count of 100 ns
// ticks from 0001-01-01 00:00 on the proleptic Gregorian calendar, so any year from 1 to 9999
// stands (no system calendar call, none of their 1900 or 1970 floors). Its text form
// "YYYY-MM-DDThh:mm:ss[.fffffff]" always writes four year digits ("0003-04-05T00:00:00") and reads
// back to the same tick.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    DateTime() = default;
    // nullopt for a day or time that does not exist (month 13, 30 February, hour 24, year 0).
    static std::optional<DateTime> fromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);
    static std::optional<DateTime> fromText(std::string_view text);

    std::int64_t ticks() const { return ticks_; }
    int year() const;
    int month() const;
    int day() const;
    std::string toText() const;

    friend bool operator==(const DateTime&, const DateTime&) = default;

private:
    explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
    struct Civil {
        int year, month, day;
    };
    Civil civil() const;

    std::int64_t ticks_ = 0;
};

}  // namespace eng
