/*
 * Converts between calendar dates and a count of days, with the time of day added as seconds.
 * toSeconds and fromSeconds are inverses for valid readings, and parseTimeOfDay goes through both
 * to put a checked time on a date. Inside the arithmetic years start in March, which puts the leap
 * day last.
 */
#include "engine/services/LocalTime.h"

#include <charconv>

namespace eng {
namespace {

// Days between 1970-01-01 and the given date of the proleptic Gregorian calendar.
long long daysFromCivil(long long y, int m, int d) {
    // January and February count as months 10 and 11 of the year before. For 2024-02-29 this gives
    // y 2023, doy 365 and doe 8765, so the result is 5 * 146097 + 8765 - 719468 = 19782.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

long long floorDiv(long long a, long long b) {
    long long q = a / b;
    // Division truncates toward zero; stepping down for negative inputs makes second -1 fall on
    // day -1 at 23:59:59.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

bool parseField(std::string_view text, int max, int& out) {
    if (text.size() != 2 && text.size() != 1) return false;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && out >= 0 && out <= max;
}

}  // namespace

long long LocalTime::toSeconds() const {
    return daysFromCivil(year, month, day) * 86400LL + hour * 3600LL + minute * 60LL + second;
}

LocalTime LocalTime::fromSeconds(long long seconds) {
    const long long days = floorDiv(seconds, 86400);
    const long long rest = seconds - days * 86400;
    const long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // The divisions take out the leap days; the last one keeps day 146096 of an era in year 399
    // instead of 400.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    LocalTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    // The remainder can be negative, hence the + 7; day -1 gives (-1 + 7 + 4) % 7 = 3, a
    // Wednesday.
    t.dayOfWeek = static_cast<int>(((days % 7) + 7 + 4) % 7);
    return t;
}

std::optional<LocalTime> LocalTime::parseTimeOfDay(std::string_view text, const LocalTime& date) {
    const auto first = text.find(':');
    if (first == std::string_view::npos) return std::nullopt;
    const auto second = text.find(':', first + 1);
    int h = 0, m = 0, s = 0;
    if (!parseField(text.substr(0, first), 23, h)) return std::nullopt;
    const std::string_view minutes = text.substr(
        first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1);
    // Hours may have one digit, minutes may not: "7:05" parses, "7:5" does not.
    if (minutes.size() != 2 || !parseField(minutes, 59, m)) return std::nullopt;
    if (second != std::string_view::npos) {
        const std::string_view secs = text.substr(second + 1);
        if (secs.size() != 2 || !parseField(secs, 59, s)) return std::nullopt;
    }
    LocalTime day = date;
    day.hour = day.minute = day.second = 0;
    // Going through seconds also recomputes the weekday, whatever `date` held.
    return fromSeconds(day.toSeconds() + h * 3600LL + m * 60LL + s);
}

}  // namespace eng
