// The day-and-night legs of the tour, run by the built program on the shipped content from fresh
// data folders in Chinese and in English with a set local time (10:08:47, so the minute turns on
// Floor1): the digital clock's three texts, the talking clock's words in the log, the sun and
// the moon, the drifting sun and Floor5's wall switch, each night picture darker than its day.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Png.h"
#include "support/FreshDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct LegRun {
    int status = -1;
    std::string log;
    fs::path shots;
};

LegRun runLeg(const fs::path& dir, const std::string& leg, const std::string& lang) {
    LegRun r;
    const fs::path out = dir / (leg + "-" + lang);
    r.shots = out / "shots";
    const fs::path logFile = out / "log.txt";
    fs::create_directories(out);
    const std::string cmd = std::string("\"") + TOYTOWER_BINARY + "\" --headless --scene Main --log --lang " +
                            lang + " --local-time 10:08:47 --script \"" + TOYTOWER_CONTENT_DIR + "/scripts/" +
                            leg + ".json\" --screenshots \"" + r.shots.string() + "\" --data-dir \"" +
                            (out / "data").string() + "\" > \"" + logFile.string() + "\" 2>&1";
    r.status = std::system(cmd.c_str());
    std::ifstream in(logFile);
    std::stringstream text;
    text << in.rdbuf();
    r.log = text.str();
    return r;
}

json objects(const LegRun& r, const std::string& shot) {
    std::ifstream in(r.shots / (shot + ".objects.json"));
    return in ? json::parse(in, nullptr, false) : json();
}

// The named object as the screenshot's objects file lists it, or null.
json object(const json& objects, const std::string& path) {
    if (!objects.is_object() || !objects.contains("objects")) return nullptr;
    for (const json& o : objects["objects"])
        if (o.value("path", "") == path) return o;
    return nullptr;
}

std::string clockText(const LegRun& r, const std::string& shot) {
    const json o = object(objects(r, shot), "Floor1/DayNight/DigitalClock/Time");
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

// Runs one leg in Chinese and in English at once; each test runs its own leg only (ctest runs
// every test in a process of its own).
struct Legs {
    Legs() = default;
    Legs(const Legs&) = delete;
    Legs& operator=(const Legs&) = delete;
    fs::path dir;
    std::vector<LegRun> runs;  // zh, en
    ~Legs() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// Fills `legs` (kept by the caller: its folder goes with it).
void runBoth(const std::string& leg, Legs& legs) {
    legs.dir = testsupport::freshDir("tt-daynight-" + leg);
    auto zh = std::async(std::launch::async, [&] { return runLeg(legs.dir, leg, "zh"); });
    auto en = std::async(std::launch::async, [&] { return runLeg(legs.dir, leg, "en"); });
    legs.runs = {zh.get(), en.get()};
    for (const LegRun& r : legs.runs) {
        EXPECT_EQ(r.status, 0) << r.log.substr(0, 4000);
        EXPECT_EQ(r.log.find("step skipped"), std::string::npos) << r.shots;
        EXPECT_EQ(r.log.find("ChangeWeather:"), std::string::npos) << "no broken switch data";
    }
}

TEST(DayNightLegs, Floor1ClocksSunAndMoon) {
    Legs legs;
    runBoth("floor1-daynight", legs);
    const std::vector<LegRun>& runs = legs.runs;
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
            EXPECT_FALSE(object(objects(r, shot), body).is_null()) << "the body stands in " << shot;
        }
        EXPECT_FALSE(object(objects(r, "floor1-talking-clock"), "Floor1/TalkingClock").is_null());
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
    Legs legs;
    runBoth("floor3-daynight", legs);
    for (const LegRun& r : legs.runs) {
        const json before = object(objects(r, "floor3-sun-start"), "Floor3/DayNight/SunMoon/Body");
        const json after = object(objects(r, "floor3-sun-drifted"), "Floor3/DayNight/SunMoon/Body");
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
    Legs legs;
    runBoth("floor5-daynight", legs);
    for (const LegRun& r : legs.runs) {
        EXPECT_FALSE(object(objects(r, "floor5-night"), "Floor5/DayNight/WallSwitch").is_null());
        expectDarker(r, "floor5-night", "floor5-day");
    }
}

}  // namespace
