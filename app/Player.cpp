#include "app/Player.h"

#include <SDL.h>

#include <cstdio>

#include "app/AppSession.h"
#include "app/FrameStats.h"
#include "engine/core/Clock.h"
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
    Options sized = options;
    sized.width = window->width();
    sized.height = window->height();
    AppSession session(sized, std::make_unique<eng::WallClock>(0.1));
#ifdef TOYTOWER_HAS_INPUT
    // The input module listens to the window from its start.
    session.engine().service<eng::Input>();
#endif
    if (!session.start(error)) {
        std::fprintf(stderr, "toytower: %s\n", error.c_str());
        return 2;
    }
    auto& render = session.engine().service<eng::RenderSystem>();
    render.useRenderer(window->renderer());
    render.setScreenEveryFrame(true);  // the window shows every frame
    auto capture = [&render] { return render.captureScreen(); };
    FrameStats stats;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 frameTicks = frequency / 60;
    while (!session.finished()) {
        const Uint64 began = SDL_GetPerformanceCounter();
        window->pumpEvents();
        if (window->closeRequested()) break;
        if (options.stats) {
            stats.frame(
                render, [&] { session.frame(capture); }, [&] { render.present(); });
        } else {
            session.frame(capture);
            render.present();
        }
        // Vsync paces most displays; this keeps a steady rate where it does not (Xvfb, software).
        const Uint64 spent = SDL_GetPerformanceCounter() - began;
        if (spent < frameTicks) SDL_Delay(static_cast<Uint32>((frameTicks - spent) * 1000 / frequency));
    }
    if (options.stats) std::fputs(stats.report(window->rendererName()).c_str(), stdout);
    session.engine().quit();
    return session.failures() == 0 ? 0 : 1;
}

}  // namespace app
