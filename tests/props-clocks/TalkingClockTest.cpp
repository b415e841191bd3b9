// The talking clock: the words of a time in both languages, and the speech itself: one word after
// the other, each after the last clip's length, a busy clock deaf to taps, a scene switch or a
// hidden clock ending the speech, and missing clips skipped without a wait.
#include <gtest/gtest.h>

#include <set>

#include "ClockWorld.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/PlatformInfo.h"
#include "game/framework/core/MyEvent.h"
#include "game/furniture/activities/TellingTime.h"
#include "game/furniture/activities/TimeClipTable.h"

using clocktest::ClockWorld;
using tt::TellingTime;
using Words = std::vector<std::string>;

namespace {

// Chinese counts the hour to 23, with midnight as "24", and leaves out the minutes on a full hour.
// English uses twelve hours, says "0" for a full hour and puts am or pm last. So 14:35 is "10",
// "4" and "3", "10", "5" in Chinese, but "2" and "30", "5" in English.
TEST(TalkingClock, WordsOfATimeInBothLanguages) {
    struct Case {
        int hour, minute;
        Words zh, en;
    };
    const Case cases[] = {
        {0, 7, {"time", "24", "dian", "7", "fen"}, {"now", "12", "7", "am"}},
        {11, 59, {"time", "10", "1", "dian", "5", "10", "9", "fen"}, {"now", "11", "50", "9", "am"}},
        {12, 0, {"time", "10", "2", "dian"}, {"now", "12", "0", "pm"}},
        {12, 20, {"time", "10", "2", "dian", "2", "10", "fen"}, {"now", "12", "20", "pm"}},
        // A full hour ends on "dian": the number rule alone would say "dian, 24, fen".
        {14, 0, {"time", "10", "4", "dian"}, {"now", "2", "0", "pm"}},
        {14, 35, {"time", "10", "4", "dian", "3", "10", "5", "fen"}, {"now", "2", "30", "5", "pm"}},
        {20, 0, {"time", "2", "10", "dian"}, {"now", "8", "0", "pm"}},
        {23, 5, {"time", "2", "10", "3", "dian", "5", "fen"}, {"now", "11", "5", "pm"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TellingTime::SpeakTime(c.hour, c.minute, true), c.zh) << c.hour << ":" << c.minute;
        EXPECT_EQ(TellingTime::SpeakTime(c.hour, c.minute, false), c.en) << c.hour << ":" << c.minute;
    }
}

// Chinese builds tens from a digit and "10", so 40 is "4", "10", while 10 to 19 start with a bare
// "10". English has a single word for 20 or 40, and 21 takes two.
TEST(TalkingClock, NumberWords) {
    EXPECT_EQ(TellingTime::GetSayNumber(true, 10), Words({"10"}));
    EXPECT_EQ(TellingTime::GetSayNumber(true, 19), Words({"10", "9"}));
    EXPECT_EQ(TellingTime::GetSayNumber(true, 40), Words({"4", "10"}));
    EXPECT_EQ(TellingTime::GetSayNumber(false, 20), Words({"20"}));
    EXPECT_EQ(TellingTime::GetSayNumber(false, 40), Words({"40"}));
    EXPECT_EQ(TellingTime::GetSayNumber(false, 21), Words({"20", "1"}));
}

// Every word any time can ask for has its clip in the shipped "time" folder, which the first
// talking clock of an engine loads once.
TEST(TalkingClock, TheShippedClipsCoverEveryTimeAndLoadOncePerEngine) {
    // Two clocks in each of two engines: a load per clock would give a count of 2 in the first
    // round, and a count carried over between engines would give 2 in the second.
    for (int round = 0; round < 2; ++round) {
        // The last argument keeps the shipped content root; the default would give an empty "time"
        // folder.
        ClockWorld w(false, 10, 0, 0, true);
        for (int i = 0; i < 2; ++i) {
            eng::GameObject* o = w.world().create("Clock" + std::to_string(i));
            o->addComponent<eng::BoxCollider>();
            o->addComponent<TellingTime>();
        }
        w.step();
        const tt::TimeClipTable& table = tt::TimeClipTable::get();
        EXPECT_EQ(table.loads(), 1) << "once in engine " << round;
        std::set<std::string> missing;
        // Goes through all 1440 minutes of the day in both languages. The set keeps a missing name
        // once, however many times need it.
        for (bool zh : {true, false})
            for (int h = 0; h < 24; ++h)
                for (int m = 0; m < 60; ++m)
                    for (const std::string& word : TellingTime::SpeakTime(h, m, zh)) {
                        const std::string name = (zh ? "sd_" : "en_sd_") + word;
                        if (!table.audioClips().count(name)) missing.insert(name);
                    }
        EXPECT_TRUE(missing.empty()) << "first missing: " << (missing.empty() ? "" : *missing.begin());
        // Since nothing is missing, the exact total also rules out spare clips: 14 Chinese (time,
        // dian, fen, 24 and 1 to 10) and 27 English (now, am, pm, 0 to 20, 30, 40 and 50).
        EXPECT_EQ(table.audioClips().size(), 14u + 27u) << "exactly the words the rules ask for";
    }
}

// A clock at 14:35 in English, which takes five words. With clips of 0.3 s they start at about 0,
// 0.3, 0.6, 0.9 and 1.2 s, so the speech is over after some 1.5 s and a 2 s run hears all of it.
class Speech : public ::testing::Test {
protected:
    Speech() : w(false, 14, 35) {
        ClockWorld::addAllClips(0.3);
        eng::GameObject* o = w.world().create("Clock");
        o->addComponent<eng::BoxCollider>();
        clock = o->addComponent<TellingTime>();
        w.step();
    }
    ClockWorld w;
    TellingTime* clock = nullptr;
};

TEST_F(Speech, WordsFollowEachOtherByTheLastClipsLength) {
    eng::LogCapture log;
    const double t0 = w.world().time().time();
    clock->TellTime();
    EXPECT_FALSE(clock->isFinished);
    w.stepSeconds(2.0);
    EXPECT_EQ(w.names(), Words({"en_sd_now", "en_sd_2", "en_sd_30", "en_sd_5", "en_sd_pm"}));
    ASSERT_EQ(w.sounds.size(), 5u);
    // A word can start only when a frame is stepped, so each may be off by one frame of 0.05 s;
    // the tiny extra absorbs rounding.
    for (std::size_t i = 0; i < w.sounds.size(); ++i)
        EXPECT_NEAR(w.sounds[i].at - t0, 0.3 * static_cast<double>(i), ClockWorld::kStep + 1e-6) << i;
    EXPECT_TRUE(clock->isFinished);
    EXPECT_TRUE(log.contains("TellingTime: time/en_sd_now"));
    EXPECT_TRUE(log.contains("TellingTime: time/en_sd_pm"));
}

TEST_F(Speech, ASecondTapWhileSpeakingChangesNothing) {
    clock->TellTime();
    // 0.4 s lies between the second word at 0.3 s and the third at 0.6 s, so the tap lands
    // mid-speech. A restart would leave seven sounds: two from before and five new ones.
    w.stepSeconds(0.4);
    clock->TellTime();
    w.stepSeconds(2.0);
    EXPECT_EQ(w.sounds.size(), 5u);
}

TEST_F(Speech, ASceneSwitchEndsTheSpeechAndTheNextTapStartsAgain) {
    clock->TellTime();
    w.stepSeconds(0.4);  // two words
    tt::MyEvent::Instance()->_StartLoadingScene();
    // The speech must end within the call itself, before another frame is stepped. The second that
    // follows would have brought the remaining three words.
    EXPECT_TRUE(clock->isFinished);
    w.stepSeconds(1.0);
    EXPECT_EQ(w.sounds.size(), 2u);
    w.sounds.clear();
    clock->TellTime();
    w.stepSeconds(2.0);
    EXPECT_EQ(w.names(), Words({"en_sd_now", "en_sd_2", "en_sd_30", "en_sd_5", "en_sd_pm"}));
}

TEST_F(Speech, AClockHiddenMidSpeechIsIdleWhenItComesBack) {
    clock->TellTime();
    w.stepSeconds(0.4);
    clock->gameObject()->setActive(false);
    EXPECT_TRUE(clock->isFinished);
    w.stepSeconds(1.0);
    EXPECT_EQ(w.sounds.size(), 2u);
    clock->gameObject()->setActive(true);
    w.sounds.clear();
    clock->TellTime();
    w.stepSeconds(2.0);
    // Five is one whole speech. Had the old one gone on beside it, its three unsaid words would
    // have made eight.
    EXPECT_EQ(w.sounds.size(), 5u);
}

TEST_F(Speech, MissingClipsAreSkippedWithoutAWait) {
    // Drops the clips the fixture added; three of the five words then get one again, leaving "2"
    // and "30" without.
    eng::Resources::get().clearCache();
    ClockWorld::addClip("en_sd_now", 0.3);
    ClockWorld::addClip("en_sd_5", 0.3);
    ClockWorld::addClip("en_sd_pm", 0.3);
    eng::LogCapture log;
    const double t0 = w.world().time().time();
    clock->TellTime();
    w.stepSeconds(1.5);
    EXPECT_EQ(w.names(), Words({"en_sd_now", "en_sd_5", "en_sd_pm"}));
    ASSERT_EQ(w.sounds.size(), 3u);
    // "5" is the fourth word and would normally start at 0.9 s. Here it starts as soon as "now"
    // ends.
    EXPECT_NEAR(w.sounds[1].at - t0, 0.3, ClockWorld::kStep + 1e-6) << "the missing words take no time";
    EXPECT_TRUE(log.contains("no clip 'time/en_sd_30'"));
    EXPECT_TRUE(clock->isFinished);
}

// A full hour in Chinese stops at "dian", so 14:00 takes four clips of 0.2 s and is over after
// about 0.8 s, well inside the 1.5 s run. An extra minute word would still be heard and fail the
// comparison.
TEST(TalkingClockChinese, SpeaksTheChineseClips) {
    ClockWorld w(true, 14, 0);
    ClockWorld::addAllClips(0.2);
    eng::GameObject* o = w.world().create("Clock");
    o->addComponent<eng::BoxCollider>();
    TellingTime* clock = o->addComponent<TellingTime>();
    w.step();
    clock->TellTime();
    w.stepSeconds(1.5);
    EXPECT_EQ(w.names(), Words({"sd_time", "sd_10", "sd_4", "sd_dian"}));
}

}  // namespace
