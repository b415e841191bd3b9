/*
 * Converts between a tick count and calendar parts or text using integer arithmetic alone.
 * fromParts() checks the ranges and then turns the date into a day number with DaysFromCivil;
 * civil() undoes that for the year, month and day getters and toText(). fromText() cuts the digits
 * out and lets fromParts() judge them, so both ways in accept the same dates.
 */
#include "engine/services/DateTime.h"

#include <cstdio>

namespace eng {
namespace {

constexpr std::int64_t kTicksPerDay = DateTime::kTicksPerSecond * 86'400;

// Days from 0001-01-01 to y-m-d on the proleptic Gregorian calendar (the era arithmetic that
// needs no table and no system call).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and the leap
    // day falls at the very end.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // With March as month 0, (153 * month + 2) / 5 gives the days before each month: 0 for March,
    // 31 for April, 61 for May.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719162 days lie between 0001-01-01 and 1970-01-01, the era formula's zero.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + 719162;
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Reads exactly `count` digits at `pos`; -1 when they are not all digits.
int Digits(std::string_view text, std::size_t pos, std::size_t count) {
    if (pos + count > text.size()) return -1;
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::optional<DateTime> DateTime::fromParts(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return DateTime(days * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond);
}

DateTime::Civil DateTime::civil() const {
    // The inverse of DaysFromCivil.
    const std::int64_t z = ticks_ / kTicksPerDay - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days counted in doe so that dividing by 365 gives the year of the era, 0
    // to 399. On the era's last day, 146096, that is (146096 - 100 + 4 - 1) / 365 = 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // Month 0 is March, so 10 and 11 wrap to January and February, which the (m <= 2) below moves
    // into the next calendar year.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

int DateTime::year() const {
    return civil().year;
}
int DateTime::month() const {
    return civil().month;
}
int DateTime::day() const {
    return civil().day;
}

std::string DateTime::toText() const {
    const Civil c = civil();
    const std::int64_t inDay = ticks_ % kTicksPerDay;
    const auto seconds = static_cast<int>(inDay / kTicksPerSecond);
    const auto fraction = static_cast<long>(inDay % kTicksPerSecond);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day,
                  seconds / 3600, seconds / 60 % 60, seconds % 60);
    std::string text = buffer;
    if (fraction != 0) {
        // Padding to seven digits keeps leading zeros: 5000000 ticks print as .5000000 and trim to
        // .5, while 1 tick stays .0000001. The fraction is not zero here, so trimming stops before
        // the dot.
        std::snprintf(buffer, sizeof buffer, ".%07ld", fraction);
        text += buffer;
        while (text.back() == '0') text.pop_back();
    }
    return text;
}

std::optional<DateTime> DateTime::fromText(std::string_view text) {
    // YYYY-MM-DDThh:mm:ss, then an optional fraction of 1 to 7 digits.
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    // Digits gives -1 for a non-digit, which is outside every range fromParts() checks, so bad
    // text fails there.
    const int y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
    const int h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
    auto whole = fromParts(y, mo, d, h, mi, s);
    if (!whole || text.size() == 19) return whole;
    if (text[19] != '.' || text.size() < 21 || text.size() > 27) return std::nullopt;
    std::int64_t fraction = 0;
    // Missing digits count as zeros on the right, so .5 becomes 5000000 ticks.
    for (std::size_t i = 20; i < 27; ++i) {
        int digit = 0;
        if (i < text.size()) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            digit = text[i] - '0';
        }
        fraction = fraction * 10 + digit;
    }
    return DateTime(whole->ticks_ + fraction);
}

}  // namespace eng
