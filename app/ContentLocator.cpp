#include "app/ContentLocator.h"

#include <SDL.h>

#include <system_error>

#ifndef TOYTOWER_DATA_FROM_BIN
#define TOYTOWER_DATA_FROM_BIN "../share"
#endif

namespace app {

namespace fs = std::filesystem;

std::string ContentLocator::Result::error() const {
    if (overridden && !searched.empty())
        return "the content folder '" + searched.front().string() +
               "' (--content-dir) holds no scenes/ folder";
    std::string places;
    for (const fs::path& p : searched) places += (places.empty() ? "" : ", ") + p.string();
    if (places.empty()) places = "nowhere (the program's own folder is unknown)";
    return "no content folder (one holding scenes/) was found; searched: " + places +
           " (--content-dir DIR names one)";
}

std::vector<fs::path> ContentLocator::candidates(const fs::path& programDir) {
    if (programDir.empty()) return {};
    // Lexically: the build tree's "content" is a link into the source tree, and ".." must not
    // be taken from the link's target.
    return {(programDir / TOYTOWER_DATA_FROM_BIN / "toytower").lexically_normal(),
            (programDir / "content").lexically_normal()};
}

bool ContentLocator::isContentDir(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "scenes", ec);
}

ContentLocator::Result ContentLocator::find(const std::string& override, const fs::path& programDir) {
    Result r;
    if (!override.empty()) {
        // An explicit folder is taken or refused as it stands; nothing else is tried behind it.
        const fs::path dir = fs::absolute(fs::path(override)).lexically_normal();
        r.overridden = true;
        r.searched.push_back(dir);
        if (isContentDir(dir)) r.dir = dir;
        return r;
    }
    for (const fs::path& dir : candidates(programDir)) {
        r.searched.push_back(dir);
        if (isContentDir(dir)) {
            r.dir = dir;
            break;
        }
    }
    return r;
}

fs::path ContentLocator::programDir() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    fs::path dir(base);
    SDL_free(base);
    return dir.lexically_normal();
}

}  // namespace app
