/*
 * Keeps the data and content folder paths in one process-wide state behind a mutex. Each getter
 * fills an empty path with its default when read, so a setter works before or after the first
 * read, and setting an empty path brings the default back.
 */
#include "engine/services/DataPaths.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

#ifndef TOYTOWER_CONTENT_DIR
#define TOYTOWER_CONTENT_DIR "content"
#endif

namespace eng {
namespace {

struct PathState {
    std::mutex mutex;
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
};

PathState& state() {
    static PathState s;
    return s;
}

}  // namespace

std::filesystem::path DataPaths::defaultDataDir() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "toytower";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "toytower";
    return std::filesystem::current_path() / "toytower-data";
}

std::filesystem::path DataPaths::dataDir() {
    PathState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.dataDir.empty()) s.dataDir = defaultDataDir();
    std::error_code ec;
    // Checked on each call, so a folder deleted while running is made again. If that fails, the
    // error is logged and the path is still returned, leaving callers to meet the failure on use.
    if (!std::filesystem::is_directory(s.dataDir, ec)) {
        std::filesystem::create_directories(s.dataDir, ec);
        if (ec) Log::error("data folder " + s.dataDir.string() + " cannot be created: " + ec.message());
    }
    return s.dataDir;
}

void DataPaths::setDataDir(std::filesystem::path dir) {
    PathState& s = state();
    std::lock_guard lock(s.mutex);
    s.dataDir = std::move(dir);
}

std::filesystem::path DataPaths::contentDir() {
    PathState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.contentDir.empty()) s.contentDir = TOYTOWER_CONTENT_DIR;
    return s.contentDir;
}

void DataPaths::setContentDir(std::filesystem::path dir) {
    PathState& s = state();
    std::lock_guard lock(s.mutex);
    s.contentDir = std::move(dir);
}

}  // namespace eng
