// toytower: the desktop player, or with --headless the scripted runner that writes screenshots.
//
// Exit status: 0 the run ended well; 1 a screenshot or a script step failed during the run; 2 the
// run could not start (no content, no scene, a broken script, an unwritable screenshot folder);
// 64 the command line is wrong.
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/ContentLocator.h"
#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/Player.h"
#include "app/ScreenshotFolder.h"
#include "engine/services/DataPaths.h"
#include "engine/services/PlatformInfo.h"

namespace {

int fail(int code, const std::string& message) {
    std::fprintf(stderr, "toytower: %s\n", message.c_str());
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::Options::parse(args, error);
    if (!options) return fail(64, error);
    if (options->help) {
        std::fputs(app::Options::helpText().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::puts(app::Options::versionText().c_str());
        return 0;
    }
    const auto content = app::ContentLocator::find(options->contentDir, app::ContentLocator::programDir());
    if (!content.dir) return fail(2, content.error());
    eng::DataPaths::setContentDir(*content.dir);
    eng::PlatformInfo::setAppVersion(app::Options::versionNumber());
    if (!options->screenshots.empty() && !app::ScreenshotFolder::prepare(options->screenshots, error))
        return fail(2, error);

    int code = 0;
    if (options->headless) {
        code = app::HeadlessRunner::run(*options);
    } else {
        code = app::Player::run(*options);
        if (code == 3) {
            std::fprintf(stderr, "toytower: no window could be opened; running headless instead\n");
            code = app::HeadlessRunner::run(*options);
        }
    }
    SDL_Quit();
    return code;
}
