#include "app/HeadlessRunner.h"

#include <cstdio>
#include <cstdlib>

#include "app/AppSession.h"
#include "app/FrameStats.h"
#include "engine/core/Clock.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

namespace app {

int HeadlessRunner::run(const Options& given) {
    Options options = given;
    options.headless = true;
    if (!options.frames && !options.seconds && options.script.empty()) options.frames = 120;
    // SDL pieces that run without a display (text, PNG) must not look for one.
    setenv("SDL_VIDEODRIVER", "dummy", 0);

    AppSession session(options, std::make_unique<eng::FixedClock>(1.0 / 60.0));
    std::string error;
    if (!session.start(error)) {
        std::fprintf(stderr, "toytower: %s\n", error.c_str());
        return 2;
    }
    auto& render = session.engine().service<eng::RenderSystem>();
    auto capture = [&render] { return render.captureScreen(); };
    FrameStats stats;
    // With figures asked for, every frame is drawn, as a window would show it.
    if (options.stats) render.setScreenEveryFrame(true);
    while (!session.finished()) {
        if (options.stats)
            stats.frame(
                render, [&] { session.frame(capture); }, [&] { render.present(); });
        else
            session.frame(capture);
    }
    if (!options.screenshots.empty() && options.script.empty()) {
        char name[32];
        std::snprintf(name, sizeof name, "frame_%06ld", session.framesRun());
        session.writeScreenshot(name, capture());
    }
    if (options.stats) {
        const eng::RenderDevice* device = render.device();
        std::fputs(stats.report(device ? device->name() : "missing").c_str(), stdout);
    }
    session.endRun();
    session.engine().quit();
    if (!session.failure().empty()) return 2;  // the reason is already printed
    return session.finish();
}

}  // namespace app
