/*
 * Converts between a signed 64-bit tick count and its parts or text form. Parsing walks the text
 * once from left to right with a shared position that Number() moves on, and gives up at the first
 * piece that does not fit. Writing splits the magnitude into seconds and a remainder and leaves
 * out zero days and a zero fraction.
 */
#include "engine/services/TimeSpan.h"

#include <cstdio>

namespace eng {
namespace {

// Reads one run of digits at `pos` (at most `most`); -1 when there is none.
std::int64_t Number(std::string_view text, std::size_t& pos, std::size_t most) {
    // The caller tells a short run from a full one by how far `pos` moved; a digit beyond `most`
    // stays unread and fails the caller's next check.
    const std::size_t start = pos;
    std::int64_t value = 0;
    while (pos < text.size() && pos - start < most && text[pos] >= '0' && text[pos] <= '9')
        value = value * 10 + (text[pos++] - '0');
    return pos == start ? -1 : value;
}

}  // namespace

TimeSpan TimeSpan::fromParts(int hours, int minutes, int seconds, int days) {
    // Widened to 64 bits before the first multiplication, so the sum is not limited to int. 1 h 2
    // min 3 s gives 3,723 seconds, or 37,230,000,000 ticks.
    const std::int64_t total = ((static_cast<std::int64_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds;
    return TimeSpan(total * kTicksPerSecond);
}

std::string TimeSpan::toText() const {
    // The magnitude as unsigned, so the smallest tick count has a text too.
    const bool negative = ticks_ < 0;
    // Negating the smallest int64 directly would overflow; adding 1 first keeps the negation in
    // range, and the 1 is put back as unsigned.
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(ticks_ + 1)) + 1 : static_cast<std::uint64_t>(ticks_);
    const std::uint64_t seconds = magnitude / kTicksPerSecond;
    const std::uint64_t fraction = magnitude % kTicksPerSecond;
    const std::uint64_t days = seconds / 86'400;
    char buffer[64];
    std::string text = negative ? "-" : "";
    if (days != 0) text += std::to_string(days) + ".";
    std::snprintf(buffer, sizeof buffer, "%02u:%02u:%02u", static_cast<unsigned>(seconds / 3600 % 24),
                  static_cast<unsigned>(seconds / 60 % 60), static_cast<unsigned>(seconds % 60));
    text += buffer;
    if (fraction != 0) {
        // Padded to seven digits to keep the place value: 5,000,000 ticks print as ".5000000" and
        // are trimmed to ".5". The trimming stops before the dot because the fraction is not zero
        // here.
        std::snprintf(buffer, sizeof buffer, ".%07u", static_cast<unsigned>(fraction));
        text += buffer;
        while (text.back() == '0') text.pop_back();
    }
    return text;
}

std::optional<TimeSpan> TimeSpan::fromText(std::string_view text) {
    std::size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++pos;
    std::int64_t days = 0;
    // Seven digits of days at most, so the tick count cannot overflow.
    std::int64_t first = Number(text, pos, 7);
    if (first < 0) return std::nullopt;
    // The first number is days only when a dot follows; otherwise it is already the hours.
    // "1.02:03:04" gives 1 day and 2 hours.
    if (pos < text.size() && text[pos] == '.') {
        days = first;
        ++pos;
        first = Number(text, pos, 2);
    }
    if (first < 0 || first > 23 || pos >= text.size() || text[pos++] != ':') return std::nullopt;
    const std::int64_t minutes = Number(text, pos, 2);
    if (minutes < 0 || minutes > 59 || pos >= text.size() || text[pos++] != ':') return std::nullopt;
    const std::int64_t seconds = Number(text, pos, 2);
    if (seconds < 0 || seconds > 59) return std::nullopt;
    std::int64_t fraction = 0;
    if (pos < text.size()) {
        if (text[pos++] != '.') return std::nullopt;
        const std::size_t start = pos;
        const std::int64_t digits = Number(text, pos, 7);
        if (digits < 0 || pos != text.size()) return std::nullopt;
        fraction = digits;
        // Scales a short fraction up to ticks: ".5" reads as 5 and is multiplied by ten six times,
        // giving 5,000,000.
        for (std::size_t n = pos - start; n < 7; ++n) fraction *= 10;
    }
    const std::int64_t ticks =
        (((days * 24 + first) * 60 + minutes) * 60 + seconds) * kTicksPerSecond + fraction;
    return TimeSpan(negative ? -ticks : ticks);
}

}  // namespace eng
