/*
 * Opens the window, builds a session on it and repeats one cycle until the session finishes or the
 * window is asked to close: pump events, run a session frame, present, wait if needed. The exit
 * code is 3 without a window, 2 when the session cannot start, and otherwise what the session's
 * finish returns.
 */
#include "app/Player.h"

#include <SDL.h>

#include <cstdio>

#include "app/AppIcon.h"
#include "app/AppSession.h"
#include "app/ContentLocator.h"
#include "app/FramePacer.h"
#include "app/FrameStats.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

#if __has_include("engine/input/Input.h")
#include "engine/input/Input.h"
#define TOYTOWER_HAS_INPUT 1
#endif

namespace app {

int Player::run(const Options& options) {
    eng::Window::Options wo;
    wo.width = options.width;
    wo.height = options.height;
    wo.fullscreen = options.fullscreen;
    std::string error;
    std::unique_ptr<eng::Window> window = eng::Window::open(wo, error);
    if (!window) {
        std::fprintf(stderr, "toytower: %s\n", error.c_str());
        return 3;
    }
    if (auto icon = AppIcon::load(ContentLocator::programDir())) window->setIcon(*icon);
    // The session gets the size the window reports, which can differ from the size asked for, as
    // in fullscreen.
    Options sized = options;
    sized.width = window->width();
    sized.height = window->height();
    // Declared after the window, so it is destroyed first, while the renderer handed to its render
    // system still exists.
    AppSession session(sized, std::make_unique<eng::WallClock>(0.1));
#ifdef TOYTOWER_HAS_INPUT
    // The input module listens to the window from its start.
    session.engine().service<eng::Input>();
#endif
    // The real mixer: sound is heard in the player only; without a device it stays silent.
    session.engine().service<eng::Audio>().openDevice();
    if (!session.start(error)) {
        std::fprintf(stderr, "toytower: %s\n", error.c_str());
        return 2;
    }
    auto& render = session.engine().service<eng::RenderSystem>();
    render.useRenderer(window->renderer());
    render.setScreenEveryFrame(true);  // the window shows every frame
    auto capture = [&render] { return render.captureScreen(); };
    FrameStats stats;
    const bool vsync = window->vsync();
    FramePacer pacer(window->refreshRate());
    // Adding 0.5 before the cast rounds to the nearest whole number: 59.94 is logged as 60, not
    // 59.
    eng::Log::info(vsync ? std::string("player: the display paces the frames (vsync)")
                         : "player: frames capped at " + std::to_string(static_cast<int>(pacer.hz() + 0.5)) +
                               " a second");
    while (!session.finished()) {
        window->pumpEvents();
        // Leaves before another frame is run, but still passes through the closing calls below the
        // loop.
        if (window->closeRequested()) break;
        if (options.stats) {
            stats.frame(
                render, [&] { session.frame(capture); }, [&] { render.present(); });
        } else {
            session.frame(capture);
            render.present();
        }
        // With vsync, presenting already waits for the display, so a second wait would only add
        // delay.
        if (!vsync) pacer.wait();
    }
    if (options.stats) std::fputs(stats.report(window->rendererName()).c_str(), stdout);
    session.endRun();
    session.engine().quit();
    return session.finish();
}

}  // namespace app
