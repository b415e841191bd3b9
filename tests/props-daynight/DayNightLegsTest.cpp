// The day-and-night legs of the tour, run by the built program on the shipped content from fresh
// data folders in Chinese and in English with a set local time (10:08:47, so the minute turns on
// Floor1): the digital clock's three texts, the talking clock's words in the log, the sun and
// the moon, the drifting sun and Floor5's wall switch, each night picture darker than its day.
#include <gtest/gtest.h>

#include <array>
#include <future>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Png.h"
#include "support/LegRun.h"

namespace {

using nlohmann::json;

using testsupport::LegRun;

// The named object as the screenshot's objects file lists it, or null.
json object(const LegRun& r, const std::string& shot, const std::string& path) {
    return r.object(shot, path).value_or(json());
}

std::string clockText(const LegRun& r, const std::string& shot) {
    const json o = object(r, shot, "Floor1/DayNight/DigitalClock/Time");
    return o.is_null() ? "(no clock)" : o.value("text", "(no text)");
}

double brightness(const LegRun& r, const std::string& shot) {
    const auto image = eng::Png::load(r.shots / (shot + ".png"));
    if (!image || !image->valid()) return -1;
    double sum = 0;
    for (std::size_t i = 0; i + 3 < image->pixels.size(); i += 4)
        sum += 0.299 * image->pixels[i] + 0.587 * image->pixels[i + 1] + 0.114 * image->pixels[i + 2];
    return sum / (static_cast<double>(image->pixels.size()) / 4);
}

// The clip paths the talking clock logged, in order.
std::vector<std::string> spoken(const std::string& log) {
    std::vector<std::string> words;
    const std::string mark = "TellingTime: time/";
    for (std::size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1)) {
        const std::size_t end = log.find('\n', at);
        words.push_back(log.substr(at + mark.size(), end - at - mark.size()));
    }
    return words;
}

void expectDarker(const LegRun& r, const std::string& night, const std::string& day) {
    const double n = brightness(r, night);
    const double d = brightness(r, day);
    ASSERT_GT(n, 0) << night;
    ASSERT_GT(d, 0) << day;
    EXPECT_LT(n, d * 0.85) << night << " is not darker than " << day;
}

// Runs one leg in Chinese and in English at once, each from a fresh data folder of its own; each
// test runs its own leg only (ctest runs every test in a process of its own).
struct Legs {
    std::array<LegRun, 2> runs;  // zh, en

    explicit Legs(const std::string& leg) {
        auto start = [&](LegRun& r, const char* lang) {
            return std::async(std::launch::async, [&r, &leg, lang] {
                r.run(TOYTOWER_BINARY, TOYTOWER_CONTENT_DIR, leg,
                      std::string("--scene Main --log --lang ") + lang + " --local-time 10:08:47");
            });
        };
        auto zh = start(runs[0], "zh");
        auto en = start(runs[1], "en");
        zh.get();
        en.get();
        for (const LegRun& r : runs) {
            EXPECT_EQ(r.status, 0) << r.log.substr(0, 4000);
            EXPECT_EQ(r.log.find("step skipped"), std::string::npos) << r.shots;
            EXPECT_EQ(r.log.find("ChangeWeather:"), std::string::npos) << "no broken switch data";
        }
    }
};

TEST(DayNightLegs, Floor1ClocksSunAndMoon) {
    const Legs legs("floor1-daynight");
    const auto& runs = legs.runs;
    for (const LegRun& r : runs) {
        // The digital clock: the colon shown at the tick, hidden half a second later, then the
        // next minute.
        EXPECT_EQ(clockText(r, "floor1-clock"), "10:08");
        EXPECT_EQ(clockText(r, "floor1-clock-blink"), "10<color=#00000000>:</color>08");
        std::string next = clockText(r, "floor1-clock-next-minute");
        if (const auto at = next.find("<color=#00000000>:</color>"); at != std::string::npos)
            next.replace(at, std::string("<color=#00000000>:</color>").size(), ":");
        EXPECT_EQ(next, "10:09");
        // The sun, then the moon on Floor2, stand where a finger finds them; night is darker.
        for (const std::string shot :
             {"floor1-clock", "floor1-to-night", "floor1-night", "floor2-night", "floor2-day"}) {
            const std::string body =
                (shot.rfind("floor1", 0) == 0 ? "Floor1" : "Floor2") + std::string("/DayNight/SunMoon/Body");
            EXPECT_FALSE(object(r, shot, body).is_null()) << "the body stands in " << shot;
        }
        EXPECT_FALSE(object(r, "floor1-talking-clock", "Floor1/TalkingClock").is_null());
        expectDarker(r, "floor1-night", "floor1-clock");
        expectDarker(r, "floor2-night", "floor2-day");
        EXPECT_LT(brightness(r, "floor1-to-night"), brightness(r, "floor1-clock")) << "mid-fade";
    }
    // The talking clock, tapped at 10:09:01, in the app's language.
    EXPECT_EQ(spoken(runs[0].log),
              (std::vector<std::string>{"sd_time", "sd_10", "sd_dian", "sd_9", "sd_fen"}));
    EXPECT_EQ(spoken(runs[1].log),
              (std::vector<std::string>{"en_sd_now", "en_sd_10", "en_sd_9", "en_sd_am"}));
}

TEST(DayNightLegs, Floor3sSunDriftsAsTheRoomPansRight) {
    const Legs legs("floor3-daynight");
    for (const LegRun& r : legs.runs) {
        const json before = object(r, "floor3-sun-start", "Floor3/DayNight/SunMoon/Body");
        const json after = object(r, "floor3-sun-drifted", "Floor3/DayNight/SunMoon/Body");
        ASSERT_FALSE(before.is_null() || after.is_null());
        // The room moved left by the pan and the sun drifted right by less: it ends further left
        // in the picture than it started, but still in view.
        const double x0 = before["rect"][0].get<double>();
        const double x1 = after["rect"][0].get<double>();
        EXPECT_LT(x1, x0);
        EXPECT_GT(x1, 0);
    }
}

TEST(DayNightLegs, Floor5sWallSwitchBringsTheNight) {
    const Legs legs("floor5-daynight");
    for (const LegRun& r : legs.runs) {
        EXPECT_FALSE(object(r, "floor5-night", "Floor5/DayNight/WallSwitch").is_null());
        expectDarker(r, "floor5-night", "floor5-day");
    }
}

}  // namespace
