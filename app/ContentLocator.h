#pragma once
// Finds the app's content folder (scenes, templates, resources, scripts) for a program that may
// run from its build tree or from an installed tree: --content-dir when given, else the installed
// place beside the program (<prefix>/share/toytower for <prefix>/bin/toytower), else the build
// tree's link next to the program (<build>/content). A folder counts only when it holds scenes/.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

class ContentLocator {
public:
    struct Result {
        std::optional<std::filesystem::path> dir;
        std::vector<std::filesystem::path> searched;  // in the order they were tried
        bool overridden = false;                      // --content-dir named the one place
        // When dir is empty: one line naming the places searched.
        std::string error() const;
    };

    // The places tried for a program in programDir, without an override.
    static std::vector<std::filesystem::path> candidates(const std::filesystem::path& programDir);
    static Result find(const std::string& override, const std::filesystem::path& programDir);
    static bool isContentDir(const std::filesystem::path& dir);
    // The folder the running program lives in (empty when it cannot be told).
    static std::filesystem::path programDir();
};

}  // namespace app
