// The built program on the shipped content: the loading strip's leg with the promotion demo server
// (the server's icons on the strip, the dots lit in turn, the middle app's link, the normal look on
// the next switch, the whole overlay from Floor3's left end) and without a server (the grey tiles,
// a tap opening nothing).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "support/LegRun.h"

namespace loadingtest {
namespace {

using Rect = testsupport::LegRun::Box;

// The mean brightness (0-255) of a small square around a point.
float brightness(const eng::Image& image, float cx, float cy, int half = 3) {
    float sum = 0;
    int n = 0;
    for (int y = static_cast<int>(cy) - half; y <= static_cast<int>(cy) + half; ++y)
        for (int x = static_cast<int>(cx) - half; x <= static_cast<int>(cx) + half; ++x) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
            sum += (image.pixels[at] + image.pixels[at + 1] + image.pixels[at + 2]) / 3.0f;
            ++n;
        }
    return n ? sum / n : -1;
}

// The colour at a point as one number, to tell pictures apart.
std::uint32_t colourAt(const eng::Image& image, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return image.pixels[at] << 16 | image.pixels[at + 1] << 8 | image.pixels[at + 2];
}

const char* const kItems[] = {"Loading/CpLook/Strip/Item1", "Loading/CpLook/Strip/Item2",
                              "Loading/CpLook/Strip/Item3"};
const char* const kDots[] = {"Loading/CpLook/Strip/Dot1", "Loading/CpLook/Strip/Dot2",
                             "Loading/CpLook/Strip/Dot3"};

// Each leg runs once; a failed run fails the test.
class LoadingStripTour : public testsupport::LegSuite<LoadingStripTour> {
protected:
    static const testsupport::LegRun& ran(const std::string& script, const std::string& extra) {
        const testsupport::LegRun& r = leg(script, "--seed 7 --log " + extra);
        EXPECT_EQ(r.status, 0) << script;
        return r;
    }
};

TEST_F(LoadingStripTour, TheServersAppsDotsLinkAndTheWholeOverlayAgainstTheOfflineTiles) {
    const testsupport::LegRun& onlineRun = ran("loading-strip", "--promo-demo");
    const testsupport::LegRun& offlineRun = ran("loading-strip-offline", "");
    const std::string& online = onlineRun.log;
    const std::string& offline = offlineRun.log;

    EXPECT_NE(online.find("GET /loadingcp/config?id=com.toytower.app&p=ios&_cache="), std::string::npos)
        << "the server logs the strip's query";
    EXPECT_NE(online.find("link: market://details?id=com.example.toyapps.tractor"), std::string::npos)
        << "the middle app's link";
    EXPECT_EQ(offline.find("link: "), std::string::npos) << "offline, a tap opens nothing";

    const auto tiles = offlineRun.picture("loading-strip-offline");
    const auto dot1 = onlineRun.picture("loading-strip-dot1");
    const auto dot2 = onlineRun.picture("loading-strip-dot2");
    const auto dot3 = onlineRun.picture("loading-strip-dot3");
    ASSERT_TRUE(tiles && dot1 && dot2 && dot3);
    const auto placed = onlineRun.rects("loading-strip-dot1");
    const auto placedOffline = offlineRun.rects("loading-strip-offline");
    for (const char* item : kItems) {
        SCOPED_TRACE(item);
        ASSERT_TRUE(placed.count(item) && placedOffline.count(item)) << "the strip's buttons are on screen";
        const Rect r = placed.at(item);
        // The icons differ from the grey tiles at the centre and at a third of the way in.
        const int cx = static_cast<int>(r.x + r.w / 2), cy = static_cast<int>(r.y + r.h / 2);
        const int qx = static_cast<int>(r.x + r.w / 3), qy = static_cast<int>(r.y + r.h / 3);
        EXPECT_TRUE(colourAt(*dot1, cx, cy) != colourAt(*tiles, cx, cy) ||
                    colourAt(*dot1, qx, qy) != colourAt(*tiles, qx, qy));
    }
    // One, two, then three dots lit (the first half lit at 0.3 s; each later one half lit after
    // another half second), against the band the unlit ones show.
    const auto lit = [&](const eng::Image& image, int dot) {
        const Rect r = placed.at(kDots[dot]);
        return brightness(image, r.x + r.w / 2, r.y + r.h / 2);
    };
    for (const char* dot : kDots) ASSERT_TRUE(placed.count(dot)) << dot;
    const float dark = lit(*tiles, 2);
    EXPECT_GT(lit(*dot1, 0), dark + 10);
    EXPECT_NEAR(lit(*dot1, 1), dark, 6);
    EXPECT_GT(lit(*dot2, 1), dark + 10);
    EXPECT_NEAR(lit(*dot2, 2), dark, 6);
    EXPECT_GT(lit(*dot3, 2), dark + 10);
    EXPECT_GT(lit(*dot3, 0), lit(*dot1, 0)) << "the first dot is fully lit by then";

    EXPECT_EQ(onlineRun.rects("loading-strip-normal").count(kItems[0]), 0u)
        << "the next switch shows the normal look";

    // From Floor3's left end, the overlay still covers the whole screen: its corners show the
    // overlay's colours, as on the lobby's switch, and the strip stands at the same place.
    const auto fromFloor3 = onlineRun.picture("loading-strip-from-floor3");
    ASSERT_TRUE(fromFloor3);
    const auto placedFloor3 = onlineRun.rects("loading-strip-from-floor3");
    ASSERT_TRUE(placedFloor3.count(kItems[1]));
    EXPECT_NEAR(placedFloor3.at(kItems[1]).x, placed.at(kItems[1]).x, 1.0f);
    for (const auto& [x, y] :
         {std::pair{4, 4}, std::pair{fromFloor3->width - 5, 4}, std::pair{4, fromFloor3->height - 5},
          std::pair{fromFloor3->width - 5, fromFloor3->height - 5}})
        EXPECT_NEAR(brightness(*fromFloor3, x, y, 2), brightness(*dot1, x, y, 2), 12) << x << "," << y;
}

}  // namespace
}  // namespace loadingtest
