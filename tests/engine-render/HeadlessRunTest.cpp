// The toytower program: the headless runner writes a picture of the start scene, and the player
// under Xvfb shows the same picture in its window.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Png.h"

using namespace eng;

namespace {

// The process id in the name keeps test processes that run side by side out of each other's
// folders. A folder left by an earlier run with the same id is removed first, so a test can't pass
// on old files. Each caller removes its folder as its last step, so one that stops at a failed
// ASSERT leaves its files behind to look at.
std::filesystem::path tempDir(const std::string& name) {
    auto dir =
        std::filesystem::temp_directory_path() / ("toytower-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The command goes through the shell, which is what makes the redirections and the environment
// settings in the callers work. The result is a wait status, not a plain exit code, so callers
// only compare it with 0.
int run(const std::string& command) {
    return std::system(command.c_str());
}

// Sky colour of the start scene's camera, and the ground's fill.

bool near(Color32 a, Color32 b, int tolerance) {
    // Alpha is not compared. The bound is inclusive: with a tolerance of 8, channels 100 and 108
    // still count as equal.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace

TEST(HeadlessRun, WritesANonBlankScreenshotOfTheStartScene) {
    const auto dir = tempDir("headless");
    const std::string cmd = std::string(TOYTOWER_BINARY) +
                            " --headless --frames 5 --window 320x180 --screenshot-dir " +
                            (dir / "shots").string() + " --data-dir " + (dir / "data").string();
    ASSERT_EQ(run(cmd), 0) << cmd;
    // The file name carries the frame number padded to six digits, so this is the fifth and last
    // frame of the run.
    auto image = Png::load(dir / "shots" / "frame_000005.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 320);
    EXPECT_EQ(image->height, 180);
    // Whatever the start scene shows, a drawn frame is not one flat colour.
    std::set<std::uint32_t> colours;
    // Every fourth pixel both ways gives 80 x 45 samples, enough to tell a drawn scene from a flat
    // one.
    for (int y = 0; y < image->height; y += 4)
        for (int x = 0; x < image->width; x += 4) {
            const Color32 c = image->at(x, y);
            colours.insert((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
        }
    EXPECT_GT(colours.size(), 3u) << "the start scene was drawn";
    std::filesystem::remove_all(dir);
}

TEST(HeadlessRun, StatsPrintTheFrameTimesAndDrawCallsAtExit) {
    const auto dir = tempDir("stats");
    const std::string cmd = std::string(TOYTOWER_BINARY) +
                            " --headless --frames 30 --window 320x180 --stats" + " --data-dir " +
                            (dir / "data").string() + " > " + (dir / "out.txt").string();
    ASSERT_EQ(run(cmd), 0) << cmd;
    std::ifstream in(dir / "out.txt");
    std::map<std::string, std::vector<double>> figures;  // name: mean, p99, max
    std::string line;
    bool header = false;
    while (std::getline(in, line)) {
        // Searching backwards from position 0 can only match at the start of the line, so this is
        // a prefix test.
        if (line.rfind("stats: 30 frames drawn with the software renderer", 0) == 0) header = true;
        char name[16] = {0};
        double mean = -1, p99 = -1, max = -1;
        // Times are printed with "ms" and call counts without, hence two patterns. On "stats:
        // calls mean 12 p99 14 max 15" the first stops at the missing "ms" with 2 values, and the
        // second then reads all 4. The width 15 leaves room in name for the closing zero.
        if (std::sscanf(line.c_str(), "stats: %15s mean %lf ms p99 %lf ms max %lf", name, &mean, &p99,
                        &max) == 4 ||
            std::sscanf(line.c_str(), "stats: %15s mean %lf p99 %lf max %lf", name, &mean, &p99, &max) == 4)
            figures[name] = {mean, p99, max};
    }
    EXPECT_TRUE(header);
    for (const char* name : {"update", "draw", "present", "calls"}) {
        // This has to stop the test when a figure is missing: indexing the map would insert an
        // empty vector, and the reads below would run past its end.
        ASSERT_EQ(figures.count(name), 1u) << name;
        const auto& f = figures[name];
        EXPECT_GE(f[0], 0) << name;
        EXPECT_LE(f[1], f[2]) << name << ": the 99th percentile is at most the maximum";
        EXPECT_LE(f[0], f[2]) << name;
    }
    EXPECT_GT(figures["draw"][2], 0) << "every frame was drawn";
    EXPECT_GE(figures["calls"][2], 1);
    std::filesystem::remove_all(dir);
}

TEST(HeadlessRun, BadOptionsAndScenesFailWithAMessage) {
    const std::string bin = TOYTOWER_BINARY;
    EXPECT_NE(run(bin + " --frames 0 --headless 2>/dev/null"), 0);
    EXPECT_NE(run(bin + " --no-such-option 2>/dev/null"), 0);
    EXPECT_NE(run(bin + " --headless --frames 1 --scene NoSuchScene 2>/dev/null"), 0);
    EXPECT_EQ(run(bin + " --help >/dev/null"), 0);
}

TEST(HeadlessRun, ScriptScreenshotsAreWrittenBySafeNames) {
    const auto dir = tempDir("script");
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before the program starts.
    std::ofstream(dir / "script.json") << R"([{"waitFrames": 2}, {"screenshot": "../escape/shot one"}])";
    const std::string cmd = std::string(TOYTOWER_BINARY) + " --headless --window 64x64 --script " +
                            (dir / "script.json").string() + " --screenshots " + (dir / "shots").string();
    ASSERT_EQ(run(cmd), 0) << cmd;
    // Slashes and the space became underscores and the leading dots are gone. Taken literally, the
    // path would have led from shots up to the escape folder checked next.
    EXPECT_TRUE(std::filesystem::exists(dir / "shots" / "_escape_shot_one.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "escape"));
    std::filesystem::remove_all(dir);
}

TEST(PlayerRun, WindowPictureMatchesTheHeadlessPicture) {
    if (run("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const auto dir = tempDir("player");
    std::ofstream(dir / "script.json") << R"([{"waitFrames": 3}, {"screenshot": "view"}])";
    // A still scene: the start screen animates on the wall clock in the window.
    const std::string common =
        " --scene Frame --window 320x180 --seed 1 --script " + (dir / "script.json").string();
    ASSERT_EQ(
        run(std::string(TOYTOWER_BINARY) + " --headless" + common + " --screenshots " + (dir / "h").string()),
        0);
    // The X11 and D-Bus client libraries keep allocations to process exit; leak checking of
    // the windowed run would report those, not ours (the headless run above keeps it on).
    const std::string player =
        "env -u SDL_VIDEODRIVER ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" xvfb-run -a -s '-screen 0 "
        "640x480x24' " +
        std::string(TOYTOWER_BINARY) + common + " --screenshots " + (dir / "w").string();
    // SDL_VIDEODRIVER is unset because an inherited value such as "dummy" would keep the player
    // from opening a real window on the virtual display.
    ASSERT_EQ(run(player), 0) << player;
    auto headless = Png::load(dir / "h" / "view.png");
    auto window = Png::load(dir / "w" / "view.png");
    ASSERT_TRUE(headless && window);
    // The sizes must agree before the loop, which reads both pictures with the headless one's
    // bounds.
    ASSERT_EQ(window->width, headless->width);
    ASSERT_EQ(window->height, headless->height);
    // Particles move with the frame timing of the wall clock; everything else must match.
    long differing = 0;
    for (int y = 0; y < headless->height; ++y)
        for (int x = 0; x < headless->width; ++x)
            if (!near(headless->at(x, y), window->at(x, y), 8)) ++differing;
    // For 320 x 180 the limit is 576, so at most 575 pixels may differ.
    EXPECT_LT(differing, headless->width * headless->height / 100) << "more than 1% of the pixels differ";
    std::filesystem::remove_all(dir);
}
