// The map's headless leg (content/scripts/links-map.json) run by the built program on the shipped
// content, acting as the phone, from a record with the tutorial done: the lobby's map sign opens
// the map after the interstitial placeholder, a flick throws it on, drags take it round the ring
// to the first landscape again, an available icon logs its store link and one still to come
// nothing, the rate board shows the prompt, the back board closes it, and a double tap on the sign
// opens it once; after each close the room's view is back where it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/Files.h"
#include "engine/services/SettingsStore.h"
#include "support/LegRun.h"

namespace {

std::vector<std::string> matches(const std::string& log, const std::regex& pattern) {
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), pattern); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1]);
    return out;
}

// An object's rectangle in a screenshot's object list, or null.
std::optional<std::array<float, 4>> rectOf(const std::filesystem::path& shots, const std::string& shot,
                                           const std::string& path) {
    const auto doc = nlohmann::json::parse(eng::Files::read(shots / (shot + ".objects.json")).value_or("{}"),
                                           nullptr, false);
    if (!doc.is_object() || !doc.contains("objects")) return std::nullopt;
    for (const auto& o : doc["objects"])
        if (o.value("path", "") == path) return o["rect"].get<std::array<float, 4>>();
    return std::nullopt;
}

bool holdsScreenCentre(const std::array<float, 4>& r) {
    return r[0] <= 640 && r[0] + r[2] >= 640 && r[1] <= 360 && r[1] + r[3] >= 360;
}

// The map leg's one run, acting as the phone, from a record with the tutorial done.
class MapTour : public testsupport::LegSuite<MapTour> {
public:
    static void seed(const std::filesystem::path& data) {
        ASSERT_TRUE(
            eng::SettingsStore(data / eng::SettingsStore::kFileName)
                .set("data",
                     R"({"dataVersion": 1, "firstInGame": false, "GetInRoom": 3, "beginnerLead": false})"));
    }
};

TEST_F(MapTour, TheMapLegOpensThrowsWrapsLinksRatesAndClosesBackToTheRoom) {
    const testsupport::LegRun& run = leg("links-map", "--act-as-phone --seed 1 --lang zh --log");
    const std::string& log = run.log;
    const std::filesystem::path& shots = run.shots;
    ASSERT_EQ(run.status, 0) << log;
    EXPECT_EQ(log.find("step skipped"), std::string::npos) << log;

    // Two openings (the double tap opens once) and two closings, each back at the kept place.
    const auto kept = matches(log, std::regex(R"(BigMap: open; the room's view waits at (\([^)]*\)))"));
    const auto back = matches(log, std::regex(R"(BigMap: closed; the room's view is back at (\([^)]*\)))"));
    ASSERT_EQ(kept.size(), 2u) << log;
    EXPECT_EQ(back, kept);
    EXPECT_NE(kept[0].find(", -20.0000)"), std::string::npos) << "the room's own view, not the parked one";
    EXPECT_NE(log.find("BigMap: already opening; ignored"), std::string::npos);

    // The star's store page only: the hospital is still to come; the prompt from the rate board.
    EXPECT_EQ(matches(log, std::regex(R"(\] link: ([^\n]*))")),
              std::vector<std::string>{"market://details?id=com.example.maker.star"});
    EXPECT_NE(log.find("alert shown: 请给个好评吧"), std::string::npos) << log;
    EXPECT_NE(log.find("BigMap: the map glides on"), std::string::npos) << "the flick throws the map";

    for (const char* shot : {"map-corner", "map-advert", "map-open", "map-thrown", "map-ring", "map-prompt",
                             "map-closed", "map-reopened", "map-reopened-closed"})
        EXPECT_TRUE(std::filesystem::is_regular_file(shots / (std::string(shot) + ".png"))) << shot;

    // The map is on screen while open, the room's corner after each close.
    EXPECT_FALSE(rectOf(shots, "map-advert", "BigMap/Canvas/back_Btn")) << "not before the advert closes";
    const auto open = rectOf(shots, "map-open", "BigMap/Tiles/Tile0");
    ASSERT_TRUE(open);
    EXPECT_TRUE(holdsScreenCentre(*open));
    EXPECT_TRUE(rectOf(shots, "map-open", "BigMap/Canvas/back_Btn"));
    EXPECT_FALSE(rectOf(shots, "map-open", "BigMap/Tiles/Tile0/Icon_hospital"))
        << "no collider: still to come";
    // Round the ring: the first landscape holds the middle of the view again.
    const auto ring = rectOf(shots, "map-ring", "BigMap/Tiles/Tile0");
    ASSERT_TRUE(ring);
    EXPECT_TRUE(holdsScreenCentre(*ring)) << (*ring)[0];
    const auto thrown = rectOf(shots, "map-thrown", "BigMap/Tiles/Tile0");
    ASSERT_TRUE(thrown);
    EXPECT_LT((*thrown)[0], (*open)[0]) << "the view went on to the right";
    for (const char* shot : {"map-closed", "map-reopened-closed"}) {
        SCOPED_TRACE(shot);
        EXPECT_FALSE(rectOf(shots, shot, "BigMap/Canvas/back_Btn"));
        const auto sign = rectOf(shots, shot, "SelectRoom/MakersCorner/Canvas/BigMap_Btn");
        ASSERT_TRUE(sign);
        EXPECT_GT((*sign)[0], 640) << "the room's view at its right end again";
    }
}

}  // namespace
