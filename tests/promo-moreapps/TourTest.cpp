// The built program on the shipped content: the lobby's more-apps leg with the promotion demo
// server (the columns, the row, the badges and the first app's link; the seasonal list whose lower
// icons are asked only after it is scrolled) and the columns on a 4:3 window (a pad: five a side).
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "support/LegRun.h"

namespace moreappstest {
namespace {

using Rect = testsupport::LegRun::Box;

const std::string kColumns = "SelectRoom/MoreAppsCorner/Columns/MoreApp/";
const std::string kSeasonal = "SelectRoom/MoreAppsCorner/Seasonal/MoreApp/ChristmasSV/Viewport/Content/";

std::uint32_t colourAt(const eng::Image& image, float x, float y) {
    const std::size_t at = (static_cast<std::size_t>(y) * image.width + static_cast<std::size_t>(x)) * 4;
    return image.pixels[at] << 16 | image.pixels[at + 1] << 8 | image.pixels[at + 2];
}

std::string item(const std::string& column, int i) {
    return kColumns + column + "/item_" + std::to_string(i) + "/target";
}

// Each leg runs once against the promotion demo server; a failed run fails the test.
class MoreAppsTour : public testsupport::LegSuite<MoreAppsTour> {
protected:
    static const testsupport::LegRun& ran(const std::string& script, const std::string& extra) {
        const testsupport::LegRun& r = leg(script, "--seed 7 --log --promo-demo " + extra);
        EXPECT_EQ(r.status, 0) << script;
        return r;
    }
};

TEST_F(MoreAppsTour, ColumnsRowBadgesLinkAndTheSeasonalListLoadingAsItScrolls) {
    const testsupport::LegRun& corner = ran("moreapps", "");
    const std::string& log = corner.log;

    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        log, m,
        std::regex(
            "GET /appinfo/getKelvoInfo/\\?app_id=com\\.toytower\\.app&platform=android&_cache=(\\d+)")))
        << log;
    EXPECT_EQ(m[1].length(), 6) << "a six-digit stamp";
    EXPECT_NE(log.find("link: market://details?id=com.example.toyapps.ladybug"), std::string::npos)
        << "the first icon's link";
    EXPECT_NE(log.find("GET /appinfo/icons/more.png"), std::string::npos) << "the badge";

    const auto columns = corner.rects("moreapps-columns");
    const auto shot = corner.picture("moreapps-columns");
    const auto closed = corner.picture("moreapps-closed");
    ASSERT_TRUE(shot && closed);
    for (const auto& [column, count] : {std::pair{"r", 4}, std::pair{"l", 3}}) {
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(item(column, i));
            ASSERT_TRUE(columns.count(item(column, i))) << "the icon is on screen";
            EXPECT_TRUE(columns.count(item(column, i) + "/moreapp")) << "with its badge";
        }
        EXPECT_FALSE(columns.count(item(column, count))) << column << " holds " << count;
    }
    EXPECT_TRUE(columns.count("SelectRoom/MoreAppsCorner/Columns/CountRow/Content/CellTpl(Clone)/target"))
        << "the row's cells";
    // The right column stands at the right edge, the left one at the left edge.
    EXPECT_GT(columns.at(item("r", 0)).x, 1000.0f);
    EXPECT_LT(columns.at(item("l", 0)).x, 280.0f);
    // The icons are pictures, not the page's backdrop.
    for (const std::string& path : {item("r", 0), item("l", 2)}) {
        const Rect r = columns.at(path);
        EXPECT_NE(colourAt(*shot, r.x + r.w / 2, r.y + r.h / 2), colourAt(*closed, 4, 4)) << path;
    }

    const auto seasonal = corner.rects("moreapps-seasonal");
    const auto scrolled = corner.rects("moreapps-seasonal-scrolled");
    EXPECT_TRUE(seasonal.count(kSeasonal + "item_0/target"));
    EXPECT_FALSE(seasonal.count(kSeasonal + "item_9/target")) << "the last icon has not come yet";
    EXPECT_TRUE(scrolled.count(kSeasonal + "item_9/target")) << "scrolled into view and loaded";
    const auto scrollLine = log.find("more apps: the list is scrolled up");
    ASSERT_NE(scrollLine, std::string::npos);
    const auto lastIcon = log.rfind("GET /appinfo/icons/app-moon.png");
    ASSERT_NE(lastIcon, std::string::npos);
    EXPECT_GT(lastIcon, scrollLine) << "the last seasonal icon is asked only after the scroll";
    EXPECT_TRUE(corner.rects("moreapps-closed").count("SelectRoom/MoreAppsCorner/Signs/MoreApps_Sign"));
    EXPECT_FALSE(corner.rects("moreapps-closed").count(kSeasonal + "item_0/target"));

    const testsupport::LegRun& padLeg = ran("moreapps-pad", "--window 1024x768");
    const std::string& pad = padLeg.log;
    const auto padColumns = padLeg.rects("moreapps-pad");
    for (const char* column : {"r", "l"}) {
        EXPECT_TRUE(padColumns.count(item(column, 4))) << column << ": five on a pad\n" << pad;
        EXPECT_FALSE(padColumns.count(item(column, 5))) << column;
    }
}

}  // namespace
}  // namespace moreappstest
