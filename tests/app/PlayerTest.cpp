// The player as a desktop program: it opens the audio device (SDL's disk driver writes what it
// mixes to a file, the dummy driver takes it) and stays silent with one log line when there is
// none, while the headless runner never opens it; the window has the program's icon and F11
// turns fullscreen on and off. The window runs under SDL's dummy video driver, small, for a fixed
// number of frames.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <iterator>

#include "ProgramRun.h"
#include "engine/render/Window.h"
#include "support/FreshDir.h"

using apptest::ProgramRun;

namespace {

std::vector<std::string> playerArgs(const std::filesystem::path& dir) {
    // The lobby starts its music on its first frames.
    return {"--scene",
            "Main",
            "--frames",
            "45",
            "--window",
            "160x90",
            "--seed",
            "1",
            "--log",
            "--data-dir",
            (dir / "data").string()};
}

long nonZeroBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    long n = 0;
    for (std::istreambuf_iterator<char> it(in), end; it != end; ++it) n += *it != 0;
    return n;
}

TEST(PlayerAudio, TheDeviceHearsTheLobbysMusic) {
    const auto dir = testsupport::freshDir("tt-app-audio");
    const auto raw = dir / "mixed.raw";
    const ProgramRun r = ProgramRun::run(
        TOYTOWER_BINARY, playerArgs(dir),
        {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + raw.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("audio: the 'disk' driver"), std::string::npos) << r.err;
    ASSERT_TRUE(std::filesystem::exists(raw));
    EXPECT_GT(nonZeroBytes(raw), 1000) << "the mixer wrote only silence";
    std::filesystem::remove_all(dir);
}

TEST(PlayerAudio, DriversAndTheirAbsence) {
    struct Case {
        const char* driver;
        const char* line;
    };
    for (const Case& c :
         {Case{"dummy", "audio: the 'dummy' driver"}, Case{"no-such-driver", "audio: no audio device"}}) {
        SCOPED_TRACE(c.driver);
        const auto dir = testsupport::freshDir("tt-app-audio");
        const ProgramRun r =
            ProgramRun::run(TOYTOWER_BINARY, playerArgs(dir),
                            {"SDL_VIDEODRIVER=dummy", std::string("SDL_AUDIODRIVER=") + c.driver});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.err.find(c.line), std::string::npos) << r.err;
        std::string::size_type at = 0;
        int audioLines = 0;
        while ((at = r.err.find("audio: ", at)) != std::string::npos) ++audioLines, ++at;
        EXPECT_EQ(audioLines, 1) << "one line about the device\n" << r.err;
        // The window takes the icon drawn beside the program at build time.
        EXPECT_EQ(r.err.find("window icon"), std::string::npos) << r.err;
        std::filesystem::remove_all(dir);
    }
}

TEST(PlayerAudio, TheHeadlessRunnerStaysSilent) {
    const auto dir = testsupport::freshDir("tt-app-audio");
    const auto raw = dir / "mixed.raw";
    std::vector<std::string> args = playerArgs(dir);
    args.insert(args.begin(), "--headless");
    const ProgramRun r =
        ProgramRun::run(TOYTOWER_BINARY, args, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + raw.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(std::filesystem::exists(raw));
    EXPECT_EQ(r.err.find("driver"), std::string::npos) << r.err;
    std::filesystem::remove_all(dir);
}

TEST(PlayerWindow, F11TurnsFullscreenOnAndOff) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    eng::Window::Options o;
    o.width = 160;
    o.height = 90;
    auto window = eng::Window::open(o, error);
    ASSERT_TRUE(window) << error;
    auto pressF11 = [&] {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = SDLK_F11;
            e.key.keysym.scancode = SDL_SCANCODE_F11;
            SDL_PushEvent(&e);
        }
        window->pumpEvents();
    };
    EXPECT_FALSE(window->fullscreen());
    pressF11();
    EXPECT_TRUE(window->fullscreen());
    pressF11();
    EXPECT_FALSE(window->fullscreen());
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
