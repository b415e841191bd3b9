// toytower: the desktop player, or with --headless the scripted runner that writes screenshots.
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/Player.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::Options::parse(args, error);
    if (!options) {
        std::fprintf(stderr, "toytower: %s\n", error.c_str());
        return 64;
    }
    if (options->help) {
        std::fputs(app::Options::helpText().c_str(), stdout);
        return 0;
    }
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
