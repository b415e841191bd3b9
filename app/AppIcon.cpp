/*
 * Tries each candidate path under the program's folder in turn and returns the first file that
 * decodes as a PNG.
 */
#include "app/AppIcon.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/Png.h"

#ifndef TOYTOWER_DATA_FROM_BIN
#define TOYTOWER_DATA_FROM_BIN "../share"
#endif

namespace app {

namespace fs = std::filesystem;

std::vector<fs::path> AppIcon::candidates(const fs::path& programDir) {
    // With no known folder the list is empty, so load goes straight to its final log line.
    if (programDir.empty()) return {};
    const fs::path icon = fs::path("hicolor") / "64x64" / "apps" / "com.toytower.app.png";
    return {(programDir / "icons" / icon).lexically_normal(),
            (programDir / TOYTOWER_DATA_FROM_BIN / "icons" / icon).lexically_normal()};
}

std::optional<eng::Image> AppIcon::load(const fs::path& programDir) {
    for (const fs::path& file : candidates(programDir)) {
        std::error_code ec;
        // The error code overload does not throw, so a path that cannot be queried is passed over
        // like a missing one.
        if (!fs::is_regular_file(file, ec)) continue;
        if (auto image = eng::Png::load(file)) return image;
        eng::Log::warning("window icon: '" + file.string() + "' is not a readable PNG");
    }
    eng::Log::info("window icon: none found beside the program; the window has the desktop's default");
    return std::nullopt;
}

}  // namespace app
