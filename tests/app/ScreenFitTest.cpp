// The demo building at every screen shape from a tall window to 21:9: the headless runner takes
// the screen-fit script (content/scripts/screen-fit.json) through the title, the lobby and Floor1
// and back, and the objects listed beside each screenshot show the start button, the back button,
// the floor buttons and their labels inside the picture.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "support/FreshDir.h"

namespace fs = std::filesystem;
using apptest::ProgramRun;

namespace {

struct Size {
    int w, h;
};

struct Shot {
    nlohmann::json data;
    // Rectangles of the objects of that path and kind.
    std::vector<std::array<float, 4>> rects(const std::string& path, const char* kind) const {
        std::vector<std::array<float, 4>> out;
        for (const auto& o : data["objects"])
            if (o["path"] == path && o["kind"] == kind) out.push_back(o["rect"].get<std::array<float, 4>>());
        return out;
    }
};

Shot readShot(const fs::path& file) {
    std::ifstream in(file);
    return {nlohmann::json::parse(in, nullptr, false)};
}

// Inside with a pixel of slack for rounding.
bool inside(const std::array<float, 4>& r, int w, int h) {
    return r[0] >= -1 && r[1] >= -1 && r[0] + r[2] <= w + 1 && r[1] + r[3] <= h + 1;
}

std::string describe(const std::array<float, 4>& r) {
    std::ostringstream s;
    s << "[" << r[0] << ", " << r[1] << ", " << r[2] << ", " << r[3] << "]";
    return s.str();
}

class ScreenFit : public ::testing::TestWithParam<Size> {};

TEST_P(ScreenFit, ButtonsAndLabelsStayOnScreen) {
    const Size s = GetParam();
    const fs::path dir = testsupport::freshDir("tt-app-fit");
    const std::string window = std::to_string(s.w) + "x" + std::to_string(s.h);
    const ProgramRun r = ProgramRun::run(
        TOYTOWER_BINARY, {"--headless", "--window", window, "--seed", "1", "--script",
                          std::string(TOYTOWER_CONTENT_DIR) + "/scripts/screen-fit.json", "--screenshots",
                          (dir / "shots").string(), "--data-dir", (dir / "data").string()});
    ASSERT_EQ(r.status, 0) << r.err;

    const Shot title = readShot(dir / "shots" / "fit-title.objects.json");
    ASSERT_EQ(title.data["width"], s.w);
    ASSERT_EQ(title.data["height"], s.h);
    const auto start = title.rects("UI/StartBtn", "ui");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_TRUE(inside(start[0], s.w, s.h)) << "start button " << describe(start[0]);

    for (const char* name : {"fit-lobby", "fit-lobby-again"}) {
        SCOPED_TRACE(name);
        const Shot lobby = readShot(dir / "shots" / (std::string(name) + ".objects.json"));
        EXPECT_TRUE(lobby.rects("Main Camera/MyUI/Back_Btn", "ui").empty()) << "the lobby has no back button";
        int seen = 0;
        for (int k = 1; k <= 6; ++k) {
            std::string floor = "SelectRoom/Lobby/FloorList_IgnoreUI/Content/Floor";
            floor.append(std::to_string(k));
            const auto button = lobby.rects(floor, "collider");
            ASSERT_EQ(button.size(), 1u) << floor;
            const auto& b = button[0];
            // The list scrolls up and down under its mask; a button in view must be whole across.
            if (b[1] + b[3] <= 0 || b[1] >= s.h) continue;
            ++seen;
            EXPECT_GE(b[0], -1) << floor << " " << describe(b);
            EXPECT_LE(b[0] + b[2], s.w + 1) << floor << " " << describe(b);
            for (const auto& label : lobby.rects(floor + "/Label", "text"))
                EXPECT_TRUE(label[0] >= -1 && label[0] + label[2] <= s.w + 1)
                    << floor << " label " << describe(label);
        }
        EXPECT_GE(seen, 2) << "the lobby shows its first floor buttons";
    }

    const Shot floor = readShot(dir / "shots" / "fit-floor1.objects.json");
    const auto back = floor.rects("Main Camera/MyUI/Back_Btn", "ui");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_TRUE(inside(back[0], s.w, s.h)) << "back button " << describe(back[0]);
    // Big enough for a child's finger at every size: at least a twentieth of the shorter side.
    EXPECT_GE(std::min(back[0][2], back[0][3]), std::min(s.w, s.h) / 20.0f);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenFit,
                         ::testing::Values(Size{1024, 768}, Size{1280, 720}, Size{1920, 1080},
                                           Size{2560, 1080}, Size{720, 1280}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
