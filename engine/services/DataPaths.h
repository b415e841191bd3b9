#pragma once
// services/: what the app asks of the machine: data folders (here), files, stored settings, web
// requests, JSON, digests, binary strings, platform information and the URL opener.
//
// Where the app's files live: the persistent data folder (saves, settings, caches; XDG data home
// by default, --data-dir overrides) and the read-only content folder (scenes, templates, resources).
#include <filesystem>

namespace eng {

class DataPaths {
public:
    // The persistent data folder; created on first use. Never empty.
    static std::filesystem::path dataDir();
    static void setDataDir(std::filesystem::path dir);
    // $XDG_DATA_HOME/toytower, else $HOME/.local/share/toytower, else ./toytower-data.
    static std::filesystem::path defaultDataDir();

    // The content folder; TOYTOWER_CONTENT_DIR at build time unless overridden.
    static std::filesystem::path contentDir();
    static void setContentDir(std::filesystem::path dir);
};

}  // namespace eng
