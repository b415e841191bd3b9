// The built program on the shipped content, with no rewarded advert filled: Floor5's lock plays
// the built-in advert from its first frame, the child skips, continues, waits for the finished
// panel and closes it, and the reward opens Floor5.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/render/Png.h"
#include "support/LegRun.h"

namespace {

bool shows(const std::vector<std::string>& paths, const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

class Floor5AdvertRun : public testsupport::LegSuite<Floor5AdvertRun> {};

TEST_F(Floor5AdvertRun, TheLockPlaysTheBuiltInAdvertToItsEndAndFloor5Opens) {
    const testsupport::LegRun& r =
        leg("floor5-inside-advert",
            std::string("--log --no-fill rewarded --seed 7 --content-dir '") + TOYTOWER_CONTENT_DIR + "'");
    const std::string& out = r.log;
    ASSERT_EQ(r.status, 0) << out;

    for (const char* line :
         {"InsideRewardAd: playing, 14 s", "InsideRewardAd: skip hint", "InsideRewardAd: finished",
          "InsideRewardAd: closed, reward", "LoadSceneDone Floor5"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    EXPECT_EQ(out.find("step skipped"), std::string::npos) << out;

    const auto playing = r.paths("inside-advert-playing");
    EXPECT_TRUE(shows(playing, "Overlay/InsideRewardAd/ad_panel/video"));
    EXPECT_TRUE(shows(playing, "Overlay/InsideRewardAd/ad_panel/skipBtn/Text"));
    EXPECT_TRUE(
        shows(r.paths("inside-advert-skip-hint"), "Overlay/InsideRewardAd/skipHint_panel/card/giveup"));
    const auto finished = r.paths("inside-advert-finished");
    EXPECT_TRUE(shows(finished, "Overlay/InsideRewardAd/finished_panel/card/closeBtn"));
    EXPECT_FALSE(shows(finished, "Overlay/InsideRewardAd/ad_panel/skipBtn")) << "no skip once watched";
    const auto floor5 = r.paths("inside-advert-floor5");
    EXPECT_FALSE(shows(floor5, "Overlay/InsideRewardAd/ad_panel"));
    EXPECT_TRUE(std::any_of(floor5.begin(), floor5.end(), [](const std::string& p) {
        return p.rfind("Floor5/", 0) == 0;
    })) << "Floor5 is open";

    // The trailer's frame is on screen: the picture's middle is not the advert's plain backdrop.
    const auto picture = eng::Png::load(r.shots / "inside-advert-playing.png");
    ASSERT_TRUE(picture);
    int lo = 255, hi = 0;
    for (int y = 200; y < 500; y += 7)
        for (int x = 200; x < 1100; x += 11) {
            const int g = picture->pixels[(static_cast<std::size_t>(y) * picture->width + x) * 4 + 1];
            lo = std::min(lo, g);
            hi = std::max(hi, g);
        }
    EXPECT_GT(hi - lo, 60);
}

}  // namespace
