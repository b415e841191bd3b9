// The build's switch for the splash and app-open adverts, and the built program with and without
// it: the splash before the logo, the app-open advert after a trip to the background.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/promo/ads/SplashAdsSetting.h"
#include "support/LegRun.h"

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

// The splash leg runs once with the switch and once without.
class SplashRun : public testsupport::LegSuite<SplashRun> {
protected:
    static const testsupport::LegRun& ran(bool splashAds) {
        return leg("splash-ads", std::string("--log") + (splashAds ? " --splash-ads" : "") +
                                     " --content-dir '" + TOYTOWER_CONTENT_DIR + "'");
    }
};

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

TEST_F(SplashRun, TheSplashComesBeforeTheLogoAndTheAppOpenAdvertAfterABackgroundTrip) {
    const testsupport::LegRun& with = ran(true);
    ASSERT_EQ(with.status, 0) << with.log;
    EXPECT_EQ(with.log.find("step skipped"), std::string::npos) << with.log;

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
        const std::size_t found = with.log.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << with.log;
        at = found;
    }
    // The start-up's steps follow the splash (2 s of it): the promotion managers start only then.
    const long splash = frameOf(with.log, ext + "showSplash");
    const long steps = frameOf(with.log, "cross-promotion: no promotion host is set");
    EXPECT_GE(steps - splash, 100) << with.log;
    EXPECT_EQ(frameOf(with.log, "Splash Complete"), steps);
    for (const char* shot : {"splash-advert", "start-after-splash", "app-open-advert", "after-app-open"})
        EXPECT_TRUE(std::filesystem::is_regular_file(with.shots / (std::string(shot) + ".png"))) << shot;
    EXPECT_TRUE(lists(with.shots / "after-app-open.objects.json",
                      "SelectRoom/Lobby/FloorList_IgnoreUI/Content/Floor1"))
        << "the lobby again";

    // Without the switch no call reaches the extension, and the start-up runs at once.
    const testsupport::LegRun& without = ran(false);
    ASSERT_EQ(without.status, 0) << without.log;
    EXPECT_EQ(without.log.find("admobext"), std::string::npos) << without.log;
    EXPECT_EQ(without.log.find("try to show open ad"), std::string::npos);
    EXPECT_LT(frameOf(without.log, "cross-promotion: no promotion host is set"), 10);
}

}  // namespace
}  // namespace tt::test
