// The props' legs of the tour, run by the built program on the shipped content from fresh data
// folders: the toilet roll's counter and its sheets' places on Floor5; on Floor6 the small game's
// copy, the screen's eye, the photo's captured pixels beside the toy camera and the printed page
// under the printer.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Png.h"
#include "support/LegRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Each test runs its legs; a leg's run is shared by the suite's tests that ask for it.
class PropsLegs : public testsupport::LegSuite<PropsLegs> {
protected:
    // The leg's run; a failed run or a skipped step fails the test, and its checks still report.
    static const testsupport::LegRun& ran(const std::string& script) {
        const testsupport::LegRun& r = leg(script);
        EXPECT_EQ(r.status, 0) << r.log.substr(0, 4000);
        EXPECT_EQ(r.log.find("step skipped"), std::string::npos);
        return r;
    }
};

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

std::string counter(const testsupport::LegRun& r, const std::string& shot) {
    const json o = object(r.objects(shot), "Floor5/ToiletRoll/PropsRollCounter/Count");
    return o.is_null() ? "(no counter)" : o.value("text", "(no text)");
}

// The top of an object's on-screen rect (pixels from the top).
double top(const json& o) {
    return o.is_null() ? -1 : o["rect"][1].get<double>();
}

TEST_F(PropsLegs, Floor5TheRollCountsDownAndTheBinGivesASheetBack) {
    const testsupport::LegRun& r = ran("floor5-props");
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

TEST_F(PropsLegs, Floor6GameScreenPhotoAndPrinter) {
    const testsupport::LegRun& r = ran("floor6-props");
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

TEST_F(PropsLegs, Floor3SharkClamAndFlyingFishLegRunsClean) {
    const testsupport::LegRun& r = ran("floor3-props");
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

TEST_F(PropsLegs, Floor2GalleryShowsItsSecondPictureAndFloor4GhostFliesOff) {
    const testsupport::LegRun& palace = ran("floor2-props");
    const json gallery = object(palace.objects("props-frame-gallery"), "Floor2/RoyalProps/PropsGallery");
    ASSERT_FALSE(gallery.is_null());
    const int gold = pixelsNearMiddle(palace.shots / "props-frame-gallery.png", gallery,
                                      [](int r, int g, int b) { return r > 190 && g > 140 && b < 110; });
    EXPECT_GT(gold, 40) << "the crown, the gallery's second picture";

    const testsupport::LegRun& school = ran("floor4-props");
    const json ghost = object(school.objects("props-ghost-sparkles"), "Floor4/MagicProps/PropsGhost");
    const json mirror = object(school.objects("props-ghost-sparkles"), "Floor4/MagicProps/PropsMirror");
    ASSERT_FALSE(ghost.is_null());
    ASSERT_FALSE(mirror.is_null());
    // Flown up and right, at half size; the mirror stays where it hangs.
    EXPECT_LT(ghost["rect"][2].get<double>(), 60.0);
    EXPECT_LT(top(ghost), top(mirror) - 60);
    // Pressed, the toy is picked up out of its corner and lands on the room's floor.
    EXPECT_FALSE(
        object(school.objects("props-magic-toy"), "Floor4/CharaFloor_Front/PropsCrystalBall").is_null());
}

}  // namespace
