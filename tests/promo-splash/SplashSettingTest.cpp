// The build's switch for the splash and app-open adverts, and the built program with and without
// it: the splash before the logo, the app-open advert after a trip to the background.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/promo/ads/SplashAdsSetting.h"
#include "support/FreshDir.h"

namespace tt::test {
namespace {

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SplashSetting, OnlyATrueSplashAdsKeyTurnsTheAdvertsOn) {
    struct Case {
        std::optional<std::string> text;
        bool on;
    };
    for (const Case& c : {Case{std::nullopt, false}, Case{"{}", false}, Case{R"({"splashAds": true})", true},
                          Case{R"({"splashAds": false})", false}, Case{R"({"splashAds": "yes"})", false},
                          Case{"not json", false}, Case{"[true]", false}}) {
        eng::LogCapture log;
        EXPECT_EQ(SplashAdsSetting::FromText(c.text ? &*c.text : nullptr), c.on)
            << c.text.value_or("(no file)");
    }
    const std::string shipped =
        readAll(std::filesystem::path(TOYTOWER_CONTENT_DIR) / "Resources/Config/Build.json");
    EXPECT_FALSE(SplashAdsSetting::FromText(&shipped)) << "the shipped build leaves them off";
}

struct LegRun {
    int status = -1;
    std::string out;
};

LegRun runLeg(const std::filesystem::path& dir, bool splashAds) {
    const std::string name = splashAds ? "with" : "without";
    const std::filesystem::path shots = dir / name;
    std::filesystem::create_directories(shots);
    const std::string command = std::string("'") + TOYTOWER_BINARY + "' --headless --log" +
                                (splashAds ? " --splash-ads" : "") + " --content-dir '" +
                                TOYTOWER_CONTENT_DIR + "' --data-dir '" + (dir / (name + "-data")).string() +
                                "' --screenshots '" + shots.string() + "' --script '" + TOYTOWER_CONTENT_DIR +
                                "/scripts/splash-ads.json' > '" + (dir / (name + ".txt")).string() + "' 2>&1";
    LegRun run;
    run.status = std::system(command.c_str());
    run.out = readAll(dir / (name + ".txt"));
    return run;
}

// The frame a log line was printed in ("[frame 121 t=2.017] ..."); -1 when it is not there.
long frameOf(const std::string& out, const std::string& line) {
    const std::size_t at = out.find(line);
    if (at == std::string::npos) return -1;
    const std::size_t start = out.rfind("[frame ", at);
    return start == std::string::npos ? -1 : std::atol(out.c_str() + start + 7);
}

bool lists(const std::filesystem::path& objects, const std::string& path) {
    const auto j = nlohmann::json::parse(readAll(objects), nullptr, false);
    if (!j.is_object() || !j.contains("objects")) return false;
    for (const auto& o : j["objects"])
        if (o.value("path", "") == path) return true;
    return false;
}

TEST(SplashRun, TheSplashComesBeforeTheLogoAndTheAppOpenAdvertAfterABackgroundTrip) {
    const auto dir = testsupport::freshDir("toytower-splash-run");
    const LegRun with = runLeg(dir, true);
    ASSERT_EQ(with.status, 0) << with.out;
    EXPECT_EQ(with.out.find("step skipped"), std::string::npos) << with.out;

    // The extension's calls and the wrapper's lines in their order.
    const std::string ext = "com.lumoworld.kelvo.admobext.AdmobExt: ";
    std::size_t at = 0;
    for (const std::string& line :
         {ext + "init", std::string("init splash test-splash-0001"), ext + "initSplash test-splash-0001",
          std::string("call show splash timeout 6f"), ext + "showSplash 6.000000",
          std::string("call cache test-app-open-0001"), ext + "cacheOpenAds test-app-open-0001 1",
          std::string("Splash Complete"), std::string("try to show open ad"), ext + "showOpenAd",
          std::string("open ad showed"), std::string("AdvertAudio: sound and music volume 0%"),
          std::string("open ad complete"), std::string("AdvertAudio: sound and music volume 100%")}) {
        const std::size_t found = with.out.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << with.out;
        at = found;
    }
    // The start-up's steps follow the splash (2 s of it): the promotion managers start only then.
    const long splash = frameOf(with.out, ext + "showSplash");
    const long steps = frameOf(with.out, "cross-promotion: no promotion host is set");
    EXPECT_GE(steps - splash, 100) << with.out;
    EXPECT_EQ(frameOf(with.out, "Splash Complete"), steps);
    for (const char* shot : {"splash-advert", "start-after-splash", "app-open-advert", "after-app-open"})
        EXPECT_TRUE(std::filesystem::is_regular_file(dir / "with" / (std::string(shot) + ".png"))) << shot;
    EXPECT_TRUE(lists(dir / "with" / "after-app-open.objects.json",
                      "SelectRoom/Lobby/FloorList_IgnoreUI/Content/Floor1"))
        << "the lobby again";

    // Without the switch no call reaches the extension, and the start-up runs at once.
    const LegRun without = runLeg(dir, false);
    ASSERT_EQ(without.status, 0) << without.out;
    EXPECT_EQ(without.out.find("admobext"), std::string::npos) << without.out;
    EXPECT_EQ(without.out.find("try to show open ad"), std::string::npos);
    EXPECT_LT(frameOf(without.out, "cross-promotion: no promotion host is set"), 10);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
}  // namespace tt::test
