// The date-time and time-span text forms: exact round trips (the far years a system calendar
// cannot reach, fractions of a second), four-digit years, and texts that name no real day or time.
#include <gtest/gtest.h>

#include "engine/services/DateTime.h"
#include "engine/services/TimeSpan.h"

using eng::DateTime;
using eng::TimeSpan;

TEST(DateTimeText, WritesFourDigitYearsAndReadsBackTheSameTick) {
    struct Case {
        int y, mo, d, h, mi, s;
        const char* text;
    };
    // The cases sit at the edges of the range and of the calendar: the first and last
    // representable years, the seconds on both sides of a century or epoch, and 29 February 2000,
    // which exists because 2000 divides by 400.
    const Case cases[] = {
        {3, 4, 5, 0, 0, 0, "0003-04-05T00:00:00"},         {1, 1, 1, 0, 0, 0, "0001-01-01T00:00:00"},
        {1899, 12, 31, 23, 59, 59, "1899-12-31T23:59:59"}, {1970, 1, 1, 0, 0, 0, "1970-01-01T00:00:00"},
        {2000, 2, 29, 12, 30, 0, "2000-02-29T12:30:00"},   {9999, 12, 31, 23, 59, 59, "9999-12-31T23:59:59"},
    };
    for (const Case& c : cases) {
        const auto at = DateTime::fromParts(c.y, c.mo, c.d, c.h, c.mi, c.s);
        // ASSERT rather than EXPECT, because the lines below dereference the optional.
        ASSERT_TRUE(at) << c.text;
        EXPECT_EQ(at->toText(), c.text);
        EXPECT_EQ(at->year(), c.y);
        EXPECT_EQ(at->month(), c.mo);
        EXPECT_EQ(at->day(), c.d);
        const auto back = DateTime::fromText(c.text);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(*back, *at) << c.text;
    }
    // Consecutive days are one day apart across a century that is no leap year.
    EXPECT_EQ(DateTime::fromParts(1900, 3, 1)->ticks() - DateTime::fromParts(1900, 2, 28)->ticks(),
              86'400 * DateTime::kTicksPerSecond);
    // The text form carries up to seven fraction digits, so its last digit is worth one tick.
    const auto fine = DateTime::fromText("0003-04-05T00:00:00.0000001");
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->ticks() - DateTime::fromParts(3, 4, 5)->ticks(), 1);
    EXPECT_EQ(fine->toText(), "0003-04-05T00:00:00.0000001");
    // Trailing zeros of the fraction are dropped on writing: half a second comes back as ".5", not
    // ".5000000".
    EXPECT_EQ(DateTime::fromText("0003-04-05T00:00:00.5")->toText(), "0003-04-05T00:00:00.5");
}

TEST(DateTimeText, RefusesDaysAndTimesThatDoNotExist) {
    // Apart from impossible dates, these pin the strictness of the form: the separator must be
    // "T", fields keep their full width, a fraction needs one to seven digits, and no zone suffix
    // is taken.
    for (const char* bad : {"", "0000-01-01T00:00:00", "2001-02-29T00:00:00", "2000-13-01T00:00:00",
                            "2000-01-01T24:00:00", "2000-01-01 00:00:00", "3-4-5", "2000-01-01T00:00:00.",
                            "2000-01-01T00:00:00.12345678", "2000-01-01T00:00:00Z", "20a0-01-01T00:00:00"})
        EXPECT_FALSE(DateTime::fromText(bad)) << bad;
    EXPECT_FALSE(DateTime::fromParts(1900, 2, 29)) << "1900 is no leap year";
}

TEST(TimeSpanText, RoundTripsHoursDaysFractionsAndSigns) {
    // The parts are hours, minutes, seconds and then days. Hours past 23 carry into days, so 25
    // hours become "1.01". The largest case, 9999999 days, is about 8.64e18 ticks and still fits a
    // signed 64-bit count.
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::fromParts(1, 2, 3), "01:02:03"},
        {TimeSpan::fromParts(0, 0, 0), "00:00:00"},
        {TimeSpan::fromParts(25, 0, 1), "1.01:00:01"},
        {TimeSpan::fromParts(23, 59, 59, 9999999), "9999999.23:59:59"},
        {TimeSpan::fromTicks(-TimeSpan::fromParts(1, 2, 3).ticks()), "-01:02:03"},
        {TimeSpan::fromTicks(TimeSpan::kTicksPerSecond + 1), "00:00:01.0000001"},
    };
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(span.toText(), text);
        const auto back = TimeSpan::fromText(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(*back, span) << text;
    }
    // Hours must stay below 24 in text even though fromParts carries them. 99999999 days would
    // need about 8.64e19 ticks, more than 64 bits can hold, so it must be refused rather than
    // wrap.
    for (const char* bad : {"", "1:2", "24:00:00", "01:60:00", "01:02:03x", "01:02:03.", "-", "a.01:02:03",
                            "99999999.00:00:00"})
        EXPECT_FALSE(TimeSpan::fromText(bad)) << bad;
}
