#include "app/HeadlessRunner.h"

#include <cstdio>
#include <cstdlib>

#include "app/AppSession.h"
#include "engine/core/Clock.h"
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
    auto capture = [&session] { return session.engine().service<eng::RenderSystem>().captureScreen(); };
    while (!session.finished()) session.frame(capture);
    if (!options.screenshots.empty() && options.script.empty()) {
        char name[32];
        std::snprintf(name, sizeof name, "frame_%06ld", session.framesRun());
        session.writeScreenshot(name, capture());
    }
    session.engine().quit();
    if (!session.failure().empty()) return 2;  // the reason is already printed
    return session.finish();
}

}  // namespace app
