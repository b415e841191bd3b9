#pragma once
// The picture the player gives its window: the 64-pixel icon drawn at build time, found beside
// the program in the build tree (icons/) or in the installed tree (share/icons/).
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/render/Image.h"

namespace app {

class AppIcon {
public:
    static std::vector<std::filesystem::path> candidates(const std::filesystem::path& programDir);
    // The first icon that reads; nullopt (with a log line) when there is none.
    static std::optional<eng::Image> load(const std::filesystem::path& programDir);
};

}  // namespace app
