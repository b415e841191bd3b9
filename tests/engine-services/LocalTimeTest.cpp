// The local time as the app reads it: calendar arithmetic of readings, the "HH:MM[:SS]" text of
// the command line, and a set time that runs on with the engine's unscaled time.
#include <gtest/gtest.h>

#include "engine/services/PlatformInfo.h"
#include "engine/testing/TestWorld.h"

namespace {

using eng::LocalTime;
using eng::PlatformInfo;

// The trip through seconds lets fromSeconds fill in what the parts do not give, such as dayOfWeek.
LocalTime at(int y, int mo, int d, int h, int mi, int s) {
    LocalTime t;
    t.year = y;
    t.month = mo;
    t.day = d;
    t.hour = h;
    t.minute = mi;
    t.second = s;
    return LocalTime::fromSeconds(t.toSeconds());
}

// The set time is process-wide. Clearing it in a destructor keeps it from leaking into later
// tests, even when an ASSERT leaves the test early.
struct PlatformTimeReset {
    ~PlatformTimeReset() { PlatformInfo::setLocalTime(std::nullopt); }
};

TEST(LocalTime, SecondsRoundTripAcrossMonthYearAndLeapDays) {
    struct Case {
        LocalTime from;
        long long add;
        LocalTime expect;
        int weekday;
    };
    // Weekdays count from Sunday as 0, so 1 January 1970, a Thursday, is 4. The March 2026 case
    // goes back to 02:00, an hour that many European zones skip that day: readings are plain
    // calendar arithmetic without daylight saving. The last case starts before 1970, where the
    // seconds are negative.
    const Case cases[] = {
        {at(1970, 1, 1, 0, 0, 0), 0, at(1970, 1, 1, 0, 0, 0), 4},
        {at(2026, 12, 31, 23, 59, 59), 1, at(2027, 1, 1, 0, 0, 0), 5},
        {at(2024, 2, 28, 12, 0, 0), 86400, at(2024, 2, 29, 12, 0, 0), 4},
        {at(2023, 2, 28, 12, 0, 0), 86400, at(2023, 3, 1, 12, 0, 0), 3},
        {at(2026, 3, 29, 3, 0, 0), -3600, at(2026, 3, 29, 2, 0, 0), 0},
        {at(1969, 12, 31, 23, 0, 0), 3600, at(1970, 1, 1, 0, 0, 0), 4},
    };
    for (const Case& c : cases) {
        const LocalTime got = LocalTime::fromSeconds(c.from.toSeconds() + c.add);
        EXPECT_EQ(got, c.expect) << got.year << "-" << got.month << "-" << got.day << " " << got.hour;
        EXPECT_EQ(got.dayOfWeek, c.weekday) << c.expect.year << "-" << c.expect.month << "-" << c.expect.day;
    }
}

TEST(LocalTime, TimeOfDayTextIsStrict) {
    const LocalTime date = at(2026, 5, 4, 17, 30, 12);
    struct Case {
        const char* text;
        bool ok;
        int h, m, s;
    };
    // The hour may have one or two digits, but minutes and seconds need exactly two. Signs, spaces
    // and a fourth field are refused.
    const Case cases[] = {
        {"09:05", true, 9, 5, 0},  {"9:05", true, 9, 5, 0},     {"23:59:59", true, 23, 59, 59},
        {"00:00", true, 0, 0, 0},  {"24:00", false, 0, 0, 0},   {"12:60", false, 0, 0, 0},
        {"12:5", false, 0, 0, 0},  {"12:05:7", false, 0, 0, 0}, {"12", false, 0, 0, 0},
        {"", false, 0, 0, 0},      {"-1:05", false, 0, 0, 0},   {"12:05:00:01", false, 0, 0, 0},
        {"ab:cd", false, 0, 0, 0}, {"12:05 ", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto t = LocalTime::parseTimeOfDay(c.text, date);
        ASSERT_EQ(t.has_value(), c.ok) << c.text;
        if (!t) continue;
        // The day comes from the date passed in, while its time is replaced completely: "09:05"
        // gives second 0, not the 12 of that reading.
        EXPECT_EQ(*t, at(2026, 5, 4, c.h, c.m, c.s)) << c.text;
    }
}

TEST(LocalTime, ASetTimeRunsOnWithUnscaledTimeAndCanBeSetBack) {
    PlatformTimeReset reset;
    // Each step advances a quarter of a second, so four steps move the clock by one second.
    eng::TestWorld world(0.25);
    world.time().setTimeScale(0);  // a paused game still moves the clock
    PlatformInfo::setLocalTime(at(2026, 1, 1, 23, 59, 58));
    EXPECT_TRUE(PlatformInfo::localTimeIsSet());
    EXPECT_EQ(PlatformInfo::localTime(), at(2026, 1, 1, 23, 59, 58));
    world.step(4);
    EXPECT_EQ(PlatformInfo::localTime(), at(2026, 1, 1, 23, 59, 59));
    world.step(4);
    // The second that ends the year's first day must carry into the date as well.
    EXPECT_EQ(PlatformInfo::localTime(), at(2026, 1, 2, 0, 0, 0));

    PlatformInfo::setLocalTime(at(2026, 1, 1, 22, 0, 0));  // an hour and more back
    EXPECT_EQ(PlatformInfo::localTime(), at(2026, 1, 1, 22, 0, 0));
    // Three steps add 0.75 s, which does not yet show, as readings are in whole seconds; the
    // fourth completes the second.
    world.step(3);
    EXPECT_EQ(PlatformInfo::localTime(), at(2026, 1, 1, 22, 0, 0));
    world.step(1);
    EXPECT_EQ(PlatformInfo::localTime(), at(2026, 1, 1, 22, 0, 1));

    PlatformInfo::setLocalTime(std::nullopt);
    EXPECT_FALSE(PlatformInfo::localTimeIsSet());
    EXPECT_NE(PlatformInfo::localTime().year, 2026 - 100);  // the system clock answers again
}

TEST(LocalTime, ATimeSetBeforeTheEngineRunsFromItsStart) {
    PlatformTimeReset reset;
    {
        // This engine has run for 100 seconds when the time is set. The next one starts counting
        // from zero again, and the reading must neither jump back by those 100 seconds nor stand
        // still until they have passed.
        eng::TestWorld earlier(1.0);
        earlier.step(100);
        PlatformInfo::setLocalTime(at(2026, 6, 1, 8, 0, 0));
    }
    eng::TestWorld world(1.0);
    EXPECT_EQ(PlatformInfo::localTime(), at(2026, 6, 1, 8, 0, 0));
    world.step(2);
    EXPECT_EQ(PlatformInfo::localTime(), at(2026, 6, 1, 8, 0, 2));
}

}  // namespace
