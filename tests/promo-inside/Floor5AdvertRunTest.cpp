// The built program on the shipped content, with no rewarded advert filled: Floor5's lock plays
// the built-in advert from its first frame, the child skips, continues, waits for the finished
// panel and closes it, and the reward opens Floor5.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/render/Png.h"
#include "support/FreshDir.h"

namespace {

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The paths of the objects on screen in a screenshot's companion file.
std::vector<std::string> onScreen(const std::filesystem::path& shots, const std::string& name) {
    std::vector<std::string> paths;
    const auto j = nlohmann::json::parse(readAll(shots / (name + ".objects.json")), nullptr, false);
    if (!j.is_object() || !j.contains("objects")) return paths;
    for (const auto& o : j["objects"]) paths.push_back(o.value("path", ""));
    return paths;
}

bool shows(const std::vector<std::string>& paths, const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

TEST(Floor5AdvertRun, TheLockPlaysTheBuiltInAdvertToItsEndAndFloor5Opens) {
    const auto dir = testsupport::freshDir("toytower-floor5-advert");
    const auto shots = dir / "shots";
    std::filesystem::create_directories(shots);
    const std::string command =
        std::string("'") + TOYTOWER_BINARY + "' --headless --log --no-fill rewarded --seed 7" +
        " --content-dir '" + TOYTOWER_CONTENT_DIR + "' --data-dir '" + (dir / "data").string() +
        "' --screenshots '" + shots.string() + "' --script '" + TOYTOWER_CONTENT_DIR +
        "/scripts/floor5-inside-advert.json' > '" + (dir / "out.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    const std::string out = readAll(dir / "out.txt");
    ASSERT_EQ(status, 0) << out;

    for (const char* line :
         {"InsideRewardAd: playing, 14 s", "InsideRewardAd: skip hint", "InsideRewardAd: finished",
          "InsideRewardAd: closed, reward", "LoadSceneDone Floor5"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    EXPECT_EQ(out.find("step skipped"), std::string::npos) << out;

    const auto playing = onScreen(shots, "inside-advert-playing");
    EXPECT_TRUE(shows(playing, "Overlay/InsideRewardAd/ad_panel/video"));
    EXPECT_TRUE(shows(playing, "Overlay/InsideRewardAd/ad_panel/skipBtn/Text"));
    EXPECT_TRUE(shows(onScreen(shots, "inside-advert-skip-hint"),
                      "Overlay/InsideRewardAd/skipHint_panel/card/giveup"));
    const auto finished = onScreen(shots, "inside-advert-finished");
    EXPECT_TRUE(shows(finished, "Overlay/InsideRewardAd/finished_panel/card/closeBtn"));
    EXPECT_FALSE(shows(finished, "Overlay/InsideRewardAd/ad_panel/skipBtn")) << "no skip once watched";
    const auto floor5 = onScreen(shots, "inside-advert-floor5");
    EXPECT_FALSE(shows(floor5, "Overlay/InsideRewardAd/ad_panel"));
    EXPECT_TRUE(std::any_of(floor5.begin(), floor5.end(), [](const std::string& p) {
        return p.rfind("Floor5/", 0) == 0;
    })) << "Floor5 is open";

    // The trailer's frame is on screen: the picture's middle is not the advert's plain backdrop.
    const auto picture = eng::Png::load(shots / "inside-advert-playing.png");
    ASSERT_TRUE(picture);
    int lo = 255, hi = 0;
    for (int y = 200; y < 500; y += 7)
        for (int x = 200; x < 1100; x += 11) {
            const int g = picture->pixels[(static_cast<std::size_t>(y) * picture->width + x) * 4 + 1];
            lo = std::min(lo, g);
            hi = std::max(hi, g);
        }
    EXPECT_GT(hi - lo, 60);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
