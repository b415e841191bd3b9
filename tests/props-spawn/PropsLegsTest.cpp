// The props' legs of the tour, run by the built program on the shipped content from fresh data
// folders: the toilet roll's counter and its sheets' places on Floor5; on Floor6 the small game's
// copy, the screen's eye, the photo's captured pixels beside the toy camera and the printed page
// under the printer; on Floor1 the flower and the beehive from the decoration panel, which follow
// their piece's placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Png.h"
#include "support/LegRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using testsupport::LegRun;

// A failed run or a skipped step fails the test; its checks still report.
void runLeg(const std::string& leg, LegRun& r) {
    r.run(TOYTOWER_BINARY, TOYTOWER_CONTENT_DIR, leg);
    EXPECT_EQ(r.status, 0) << r.log.substr(0, 4000);
    EXPECT_EQ(r.log.find("step skipped"), std::string::npos);
}

json object(const json& objects, const std::string& path) {
    if (!objects.is_object() || !objects.contains("objects")) return nullptr;
    for (const json& o : objects["objects"])
        if (o.value("path", "") == path) return o;
    return nullptr;
}

int countOf(const json& objects, const std::string& name) {
    int n = 0;
    if (objects.is_object() && objects.contains("objects"))
        for (const json& o : objects["objects"]) {
            const std::string path = o.value("path", "");
            n +=
                path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0;
        }
    return n;
}

std::string counter(const LegRun& r, const std::string& shot) {
    const json o = object(r.objects(shot), "Floor5/ToiletRoll/PropsRollCounter/Count");
    return o.is_null() ? "(no counter)" : o.value("text", "(no text)");
}

// The top of an object's on-screen rect (pixels from the top).
double top(const json& o) {
    return o.is_null() ? -1 : o["rect"][1].get<double>();
}

TEST(PropsLegs, Floor5TheRollCountsDownAndTheBinGivesASheetBack) {
    LegRun r;
    runLeg("floor5-props", r);
    const std::string hanging = "Floor5/ToiletRoll/PropsRoll/PaperSheet(Clone)";
    EXPECT_EQ(counter(r, "props-roll-start"), "9");
    EXPECT_EQ(countOf(r.objects("props-roll-start"), "PaperSheet(Clone)"), 1);

    const json pulled = r.objects("props-roll-pulled");
    EXPECT_EQ(counter(r, "props-roll-pulled"), "8");
    const json next = object(pulled, hanging);
    const json down = object(pulled, "Floor5/CharaFloor_Front/PaperSheet(Clone)");
    ASSERT_FALSE(next.is_null()) << "the next sheet hangs at the roll";
    ASSERT_FALSE(down.is_null()) << "the pulled sheet stands on the floor";
    EXPECT_GT(top(down), top(next) + 100) << "well below the roll";

    EXPECT_EQ(counter(r, "props-roll-binned"), "9");
    EXPECT_EQ(countOf(r.objects("props-roll-binned"), "PaperSheet(Clone)"), 1)
        << "only the hanging sheet is left";
}

// Pixels of a screenshot inside a rect that are not near white.
double colouredShare(const fs::path& png, const json& rect) {
    const auto image = eng::Png::load(png);
    if (!image || !image->valid()) return -1;
    const int x0 = static_cast<int>(rect[0].get<double>()), y0 = static_cast<int>(rect[1].get<double>());
    const int w = static_cast<int>(rect[2].get<double>()), h = static_cast<int>(rect[3].get<double>());
    int coloured = 0, all = 0;
    // Inside the frame's white border.
    for (int y = y0 + h / 6; y < y0 + h * 5 / 6; ++y)
        for (int x = x0 + w / 8; x < x0 + w * 7 / 8; ++x) {
            if (x < 0 || y < 0 || x >= image->width || y >= image->height) continue;
            const std::size_t i = (static_cast<std::size_t>(y) * image->width + x) * 4;
            const int r = image->pixels[i], g = image->pixels[i + 1], b = image->pixels[i + 2];
            coloured += r < 200 || g < 200 || b < 200;
            ++all;
        }
    return all ? static_cast<double>(coloured) / all : -1;
}

TEST(PropsLegs, Floor6GameScreenPhotoAndPrinter) {
    LegRun r;
    runLeg("floor6-props", r);
    EXPECT_FALSE(
        object(r.objects("props-little-game"), "Floor6/TechProps/PropsLittleGame/LightsGame(Clone)/Light1")
            .is_null())
        << "the visit's copy of the small game";

    // The screen's fourth entry is empty: the eye shows, its cyan iris in the screen's middle.
    const json screen = object(r.objects("props-screen-eye"), "Floor6/TechProps/PropsScreen");
    ASSERT_FALSE(screen.is_null());
    const auto eyeShot = eng::Png::load(r.shots / "props-screen-eye.png");
    ASSERT_TRUE(eyeShot && eyeShot->valid());
    const int cx = static_cast<int>(screen["rect"][0].get<double>() + screen["rect"][2].get<double>() / 2);
    const int cy = static_cast<int>(screen["rect"][1].get<double>() + screen["rect"][3].get<double>() / 2);
    int cyan = 0;
    for (int dy = -8; dy <= 8; ++dy)
        for (int dx = -8; dx <= 8; ++dx) {
            const std::size_t i = (static_cast<std::size_t>(cy + dy) * eyeShot->width + (cx + dx)) * 4;
            cyan += eyeShot->pixels[i] < 80 && eyeShot->pixels[i + 1] > 150 && eyeShot->pixels[i + 2] > 180;
        }
    EXPECT_GT(cyan, 20) << "the eye's iris";

    // The photo lies beside the camera and holds the captured room, not a blank sheet.
    const json shot = r.objects("props-photo");
    const json photo = object(shot, "Floor6/Photo(Clone)");
    const json camera = object(shot, "Floor6/TechProps/PropsCamera");
    ASSERT_FALSE(photo.is_null());
    ASSERT_FALSE(camera.is_null());
    EXPECT_GT(photo["rect"][0].get<double>(),
              camera["rect"][0].get<double>() + camera["rect"][2].get<double>() - 5)
        << "right of the camera";
    EXPECT_GT(colouredShare(r.shots / "props-photo.png", photo["rect"]), 0.2);
    EXPECT_EQ(countOf(shot, "Photo(Clone)"), 1);

    // One page for the two quick taps, out under the printer.
    const json printed = r.objects("props-printed");
    const json printer = object(printed, "Floor6/TechProps/PropsPrinter");
    const json page = object(printed, "Floor6/TechProps/PropsPrinter/Out/PrintedPage(Clone)");
    ASSERT_FALSE(printer.is_null());
    ASSERT_FALSE(page.is_null());
    EXPECT_EQ(countOf(printed, "PrintedPage(Clone)"), 1);
    EXPECT_GT(top(page), top(printer) + printer["rect"][3].get<double>() / 2);
}

TEST(PropsLegs, Floor3SharkClamAndFlyingFishLegRunsClean) {
    LegRun r;
    runLeg("floor3-props", r);
    const json shot = r.objects("props-shark-bubbles");
    EXPECT_FALSE(object(shot, "Floor3/SeaProps/PropsShark").is_null());
    EXPECT_FALSE(object(shot, "Floor3/SeaProps/PropsClam").is_null());
    EXPECT_TRUE(fs::exists(r.shots / "props-flying-fish.png"));
}

// Pixels near the middle of an object's rect that pass `test`.
template <class Test>
int pixelsNearMiddle(const fs::path& png, const json& o, Test test) {
    const auto image = eng::Png::load(png);
    if (!image || !image->valid() || o.is_null()) return -1;
    const int cx = static_cast<int>(o["rect"][0].get<double>() + o["rect"][2].get<double>() / 2);
    const int cy = static_cast<int>(o["rect"][1].get<double>() + o["rect"][3].get<double>() / 2);
    int n = 0;
    for (int dy = -10; dy <= 10; ++dy)
        for (int dx = -10; dx <= 10; ++dx) {
            const int x = cx + dx, y = cy + dy;
            if (x < 0 || y < 0 || x >= image->width || y >= image->height) continue;
            const std::size_t i = (static_cast<std::size_t>(y) * image->width + x) * 4;
            n += test(image->pixels[i], image->pixels[i + 1], image->pixels[i + 2]);
        }
    return n;
}

TEST(PropsLegs, Floor2GalleryShowsItsSecondPictureAndFloor4GhostMirrorAndToy) {
    LegRun palace;
    runLeg("floor2-props", palace);
    const json gallery = object(palace.objects("props-frame-gallery"), "Floor2/RoyalProps/PropsGallery");
    ASSERT_FALSE(gallery.is_null());
    const int gold = pixelsNearMiddle(palace.shots / "props-frame-gallery.png", gallery,
                                      [](int r, int g, int b) { return r > 190 && g > 140 && b < 110; });
    EXPECT_GT(gold, 40) << "the crown, the gallery's second picture";

    LegRun school;
    runLeg("floor4-props", school);
    const json ghost = object(school.objects("props-ghost-sparkles"), "Floor4/MagicProps/PropsGhost");
    const json wand = object(school.objects("props-ghost-sparkles"), "Floor4/MagicProps/PropsWand");
    ASSERT_FALSE(ghost.is_null());
    ASSERT_FALSE(wand.is_null());
    // Flown up and right, at half size: at home its top is 78 px above the wand's, flown 109 px.
    EXPECT_LT(ghost["rect"][2].get<double>(), 60.0);
    EXPECT_LT(top(ghost), top(wand) - 95);

    // The mirror and the crystal ball come out of the panel's magic block: the mirror hangs on the
    // wall (not floating) and, tapped outside editing, shows its second picture, the green potion.
    const json mirror = object(school.objects("props-mirror"),
                               "Floor4/FurnitureCorner/WallWide/decorate_magic_03(Clone)/Mirror");
    ASSERT_FALSE(mirror.is_null());
    const int potion = pixelsNearMiddle(school.shots / "props-mirror.png", mirror,
                                        [](int r, int g, int b) { return r < 140 && g > 150 && b < 140; });
    EXPECT_GT(potion, 100) << "the potion picture shows";
    // Pressed, the toy lands on the room's floor.
    EXPECT_FALSE(object(school.objects("props-magic-toy"), "Floor4/CharaFloor_Front/decorate_magic_07(Clone)")
                     .is_null());
}

// Pixels of a screenshot inside an object's rect that pass `test`.
template <class Test>
int pixelsIn(const fs::path& png, const json& o, Test test) {
    const auto image = eng::Png::load(png);
    if (!image || !image->valid() || o.is_null()) return -1;
    const int x0 = static_cast<int>(o["rect"][0].get<double>()),
              y0 = static_cast<int>(o["rect"][1].get<double>());
    const int x1 = x0 + static_cast<int>(o["rect"][2].get<double>());
    const int y1 = y0 + static_cast<int>(o["rect"][3].get<double>());
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, image->height); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, image->width); ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * image->width + x) * 4;
            n += test(image->pixels[i], image->pixels[i + 1], image->pixels[i + 2]);
        }
    return n;
}

// The flower and the beehive pulled out of the panel's "ins" block: while the panel is open the
// flower stands straight beside its pen and the bees stay in their hive; once it closes the pieces'
// boxes are off, the flower leans to +8 degrees and the bees come out, and taps reach them.
TEST(PropsLegs, Floor1FlowerAndBeehiveFollowTheirPlacement) {
    LegRun r;
    runLeg("floor1-deco-props", r);
    const std::string flowerPiece = "Floor1/FurnitureCorner/FurnitureGround/decorate_ins_03(Clone)";
    const std::string hivePiece = "Floor1/FurnitureCorner/WallWide/decorate_ins_04(Clone)";
    const auto pen = [](int red, int green, int blue) { return red < 110 && green < 140 && blue > 200; };

    const json editing = r.objects("props-editing");
    const json upright = object(editing, flowerPiece + "/Flower");
    ASSERT_FALSE(upright.is_null()) << "the flower stands on the floor, not floating";
    ASSERT_FALSE(object(editing, hivePiece).is_null()) << "the beehive hangs on the wall, not floating";
    EXPECT_FALSE(object(editing, flowerPiece).is_null()) << "the piece's box is on while editing";
    EXPECT_NEAR(upright.value("angle", 99.0), 0.0, 0.1);
    EXPECT_GT(pixelsIn(r.shots / "props-editing.png", upright, pen), 40) << "the pen shows";
    EXPECT_TRUE(object(editing, hivePiece + "/Bees").is_null()) << "the bees are hidden";

    const json placed = r.objects("props-flower-sway");
    const json leaning = object(placed, flowerPiece + "/Flower");
    ASSERT_FALSE(leaning.is_null());
    EXPECT_TRUE(object(placed, flowerPiece).is_null()) << "the piece's box is off after editing";
    EXPECT_TRUE(object(placed, hivePiece).is_null());
    EXPECT_NEAR(leaning.value("angle", 99.0), 8.0, 0.5) << "0.6 s after the close: leaned to +8";
    EXPECT_EQ(pixelsIn(r.shots / "props-flower-sway.png", leaning, pen), 0) << "the pen is gone";
    EXPECT_FALSE(object(placed, hivePiece + "/Bees").is_null()) << "the bees are out";

    const json later = object(r.objects("props-deco-tapped"), flowerPiece + "/Flower");
    ASSERT_FALSE(later.is_null());
    EXPECT_LT(later.value("angle", 99.0), 7.0) << "swinging back toward -8";
}

}  // namespace
