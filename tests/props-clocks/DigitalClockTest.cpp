// The digital clocks and their one tick: a tick on the first frame and once per whole second, at
// once when the local time is set back or forward, and the three texts of a clock with their
// timing, the colon's late write landing nowhere once the clock is gone.
#include <gtest/gtest.h>

#include "ClockWorld.h"
#include "engine/core/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/services/PlatformInfo.h"
#include "game/furniture/activities/TimeClockGlobal.h"
#include "game/furniture/activities/TimeClockItem.h"

using clocktest::ClockWorld;
using tt::TimeClockGlobal;
using tt::TimeClockItem;

namespace {

const std::string kHidden = TimeClockItem::kHiddenColon;

TEST(ClockTick, FirstFrameThenOncePerWholeSecondAndAtOnceWhenTheTimeJumps) {
    ClockWorld w(false, 9, 5, 0);
    std::vector<long long> ticks;
    eng::Subscription s = TimeClockGlobal::Instance()->updateTime.subscribe(
        [&](const eng::LocalTime& t) { ticks.push_back(t.toSeconds()); });
    const long long start = ClockWorld::at(9, 5, 0).toSeconds();
    w.step();
    ASSERT_EQ(ticks.size(), 1u) << "the first frame ticks";
    EXPECT_EQ(ticks[0], start);
    w.step(19);  // 1 s at 20 frames a second
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(ticks[1], start + 1);
    w.stepSeconds(3.0);
    EXPECT_EQ(ticks.size(), 5u) << "once per whole second";

    eng::PlatformInfo::setLocalTime(ClockWorld::at(8, 5, 4));  // an hour back
    w.step();
    ASSERT_EQ(ticks.size(), 6u) << "a clock set back ticks at once";
    EXPECT_EQ(ticks.back(), ClockWorld::at(8, 5, 4).toSeconds());
    w.stepSeconds(1.0);
    EXPECT_EQ(ticks.size(), 7u) << "and goes on ticking";

    eng::PlatformInfo::setLocalTime(ClockWorld::at(8, 5, 5, 5));  // a day forward
    w.step();
    ASSERT_EQ(ticks.size(), 8u);
    EXPECT_EQ(ticks.back(), ClockWorld::at(8, 5, 5, 5).toSeconds());
}

TEST(DigitalClock, ShowsTheTimeWithAColonVisibleForHalfOfEachSecond) {
    ClockWorld w(false, 9, 5, 58);
    eng::GameObject* o = w.world().create("Clock");
    auto* text = o->addComponent<eng::TextMesh>();
    o->addComponent<TimeClockItem>();
    EXPECT_EQ(text->text(), "9" + kHidden + "5") << "on enable: no leading zero, colon hidden";
    EXPECT_TRUE(text->richText());
    w.step();
    EXPECT_EQ(text->text(), "9:05") << "at the tick";
    w.stepSeconds(0.4);
    EXPECT_EQ(text->text(), "9:05") << "visible for the first half of the second";
    w.stepSeconds(0.15);  // 0.5 s after the tick
    EXPECT_EQ(text->text(), "9" + kHidden + "05");
    w.stepSeconds(0.45);  // the next second
    EXPECT_EQ(text->text(), "9:05");
    w.stepSeconds(1.0);  // 9:06:00
    EXPECT_EQ(text->text(), "9:06");
}

TEST(DigitalClock, AClockDisabledStopsAndTheColonStillHidesOnce) {
    ClockWorld w(false, 23, 59, 59);
    eng::GameObject* o = w.world().create("Clock");
    auto* text = o->addComponent<eng::TextMesh>();
    o->addComponent<TimeClockItem>();
    w.step();
    EXPECT_EQ(text->text(), "23:59");
    o->setActive(false);
    w.stepSeconds(2.0);
    EXPECT_EQ(text->text(), "23" + kHidden + "59") << "the late write lands; no tick after it";
    o->setActive(true);
    EXPECT_EQ(text->text(), "0" + kHidden + "0") << "shown afresh when enabled again";
    w.stepSeconds(1.0);  // the next tick
    EXPECT_EQ(text->text(), "0:00");
}

TEST(DigitalClock, AClockDestroyedBeforeItsColonIsHiddenIsLeftAlone) {
    ClockWorld w(false, 7, 30);
    eng::GameObject* o = w.world().create("Clock");
    o->addComponent<eng::TextMesh>();
    o->addComponent<TimeClockItem>();
    w.step();
    eng::destroy(o);
    w.stepSeconds(1.5);  // the colon's write finds no text mesh and does nothing
    SUCCEED();
}

TEST(DigitalClock, AClockWithoutTextIsLoggedAndShowsNothing) {
    eng::LogCapture log;
    ClockWorld w(false, 7, 30);
    eng::GameObject* o = w.world().create("Clock");
    o->addComponent<TimeClockItem>();
    w.stepSeconds(1.0);
    EXPECT_TRUE(log.contains("'Clock' has no text mesh"));
}

}  // namespace
