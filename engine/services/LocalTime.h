#pragma once
// A wall-clock reading in the device's own time zone: date, time of day and weekday. Readings
// convert to and from whole seconds counted on the local calendar from 1970-01-01 00:00 (no time
// zone arithmetic), so that differences and "this reading plus N seconds" are plain sums, and a
// "HH:MM[:SS]" text (the command line's --local-time) parses onto a given date.
#include <optional>
#include <string_view>

namespace eng {

struct LocalTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 4;  // 0 = Sunday; 1970-01-01 was a Thursday

    // Seconds on the local calendar since 1970-01-01 00:00:00 (negative before it).
    long long toSeconds() const;
    // The reading `seconds` after 1970-01-01 00:00:00, weekday included.
    static LocalTime fromSeconds(long long seconds);
    // "HH:MM" or "HH:MM:SS" (hours 0..23, minutes and seconds 0..59) on the date of `date`;
    // nullopt for anything else.
    static std::optional<LocalTime> parseTimeOfDay(std::string_view text, const LocalTime& date);

    bool operator==(const LocalTime&) const = default;
};

}  // namespace eng
