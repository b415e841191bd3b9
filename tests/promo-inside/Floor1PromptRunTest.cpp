// The built program on the shipped content, with no advert filled: on Floor1 the first drag-out
// of the decoration panel after a tab switch brings the watch-advert prompt for the floor's pack;
// watching plays the built-in advert, the child gives up, and the pack shows without a reward.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "support/LegRun.h"

namespace {

bool shows(const std::vector<std::string>& paths, const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

bool showsUnder(const std::vector<std::string>& paths, const std::string& prefix) {
    return std::any_of(paths.begin(), paths.end(),
                       [&](const std::string& p) { return p.rfind(prefix, 0) == 0; });
}

const std::string kPage2 = "Main Camera/MyUI/Banshi_Furniture/BanshiPanel/Scroll/Viewport/Page2/ins/";

class Floor1PromptRun : public testsupport::LegSuite<Floor1PromptRun> {};

TEST_F(Floor1PromptRun, GivingUpTheBuiltInAdvertShowsThePackWithoutAReward) {
    const testsupport::LegRun& r =
        leg("floor1-watch-ad",
            std::string("--log --no-fill all --scene Main --content-dir '") + TOYTOWER_CONTENT_DIR + "'");
    const std::string& out = r.log;
    ASSERT_EQ(r.status, 0) << out;
    EXPECT_EQ(out.find("step skipped"), std::string::npos) << out;

    // The events in their order: the built-in advert (nothing was filled), given up, answered once.
    std::size_t at = 0;
    for (const char* line : {"InsideRewardAd: playing, 14 s", "InsideRewardAd: skip hint",
                             "InsideRewardAd: closed, no reward", "WatchAdHintPanel: cancelAd"}) {
        const std::size_t found = out.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << out;
        at = found;
    }
    EXPECT_EQ(out.find("WatchAdHintPanel: cancelAd", at + 1), std::string::npos) << "one answer";
    EXPECT_EQ(out.find("InsideRewardAd: closed, reward"), std::string::npos);
    EXPECT_EQ(out.find("WatchAdHintPanel: reward"), std::string::npos);

    const auto prompt = r.paths("floor1-watch-ad-prompt");
    EXPECT_TRUE(shows(prompt, "Overlay/Game/WatchAdHintPanel/panel/confirmBtn"));
    EXPECT_TRUE(shows(prompt, "Overlay/Game/WatchAdHintPanel/panel/pre_ins")) << "Floor1's pack preview";
    EXPECT_FALSE(shows(prompt, "Overlay/Game/WatchAdHintPanel/panel/pre_royal"));
    EXPECT_FALSE(showsUnder(prompt, kPage2 + "electrical_ins_11")) << "the pack waits for the answer";

    const auto playing = r.paths("floor1-watch-ad-playing");
    EXPECT_TRUE(shows(playing, "Overlay/InsideRewardAd/ad_panel/video"));
    EXPECT_FALSE(showsUnder(playing, "Overlay/Game/WatchAdHintPanel/panel"));

    const auto pack = r.paths("floor1-watch-ad-pack-locked");
    EXPECT_FALSE(showsUnder(pack, "Overlay/InsideRewardAd/ad_panel"));
    EXPECT_TRUE(shows(pack, kPage2 + "electrical_ins_11")) << "shown on any answer";

    // A pack piece without an advert lock of its own comes out like any other.
    const auto piece = r.paths("floor1-watch-ad-pack-piece");
    EXPECT_TRUE(std::any_of(piece.begin(), piece.end(), [](const std::string& p) {
        return p.rfind("Floor1/", 0) == 0 && p.find("/electrical_ins_11(Clone)") != std::string::npos;
    }));
}

}  // namespace
