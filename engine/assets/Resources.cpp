/*
 * Turns a resource path without extension into a loaded asset. The requested type picks a loader
 * entry, that entry's extensions are tried in order under the resource folder, and a successful
 * result is cached under type and path. The loader table is shared by the whole process, while the
 * cache belongs to one Resources object. Loading a folder only gathers names and sends each
 * through the single load, so both ways hand out the same cached objects. A type's loader has to
 * be registered before its files can be loaded.
 */
#include "engine/assets/Resources.h"

#include <algorithm>

#include "engine/assets/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/services/DataPaths.h"

namespace eng {
namespace {

struct LoaderEntry {
    std::vector<std::string> extensions;
    Resources::Loader loader;
};

// A function-local static is built on first use. Loaders register during static initialisation,
// whose order across source files is not fixed, so a plain global might not be constructed yet.
std::map<std::type_index, LoaderEntry>& loaders() {
    static std::map<std::type_index, LoaderEntry> table;
    return table;
}

// Resource paths are relative and stay inside the resource folder.
bool safeResourcePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    // Whole path parts are compared: "a/../b" is refused, but a name such as "a..b" passes.
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}

}  // namespace

Resources::Resources(Engine&) {}

void Resources::registerLoader(std::type_index type, std::vector<std::string> extensions, Loader loader) {
    // Registering a type again replaces its loader and its extensions together.
    loaders()[type] = LoaderEntry{std::move(extensions), std::move(loader)};
}

void Resources::setContentRoot(std::filesystem::path root) {
    DataPaths::setContentDir(std::move(root));
}
std::filesystem::path Resources::contentRoot() {
    return DataPaths::contentDir();
}

std::shared_ptr<Asset> Resources::loadErased(std::type_index type, const std::string& path) {
    // The cache comes first, so an asset put in by add() is found even with no loader or file
    // behind it.
    if (auto it = cache_.find({type, path}); it != cache_.end()) return it->second;
    auto entry = loaders().find(type);
    if (entry == loaders().end()) {
        Log::error("resources: no loader for the asset type asked for '" + path + "'");
        return nullptr;
    }
    if (!safeResourcePath(path)) {
        Log::error("resources: refused resource path '" + path + "'");
        return nullptr;
    }
    // The first extension with an existing file decides; if that file fails to load, later
    // extensions are not tried.
    for (const auto& ext : entry->second.extensions) {
        const std::filesystem::path file = resourcesRoot() / (path + ext);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        std::shared_ptr<Asset> asset;
        try {
            asset = entry->second.loader(file, path);
        } catch (const std::exception& e) {
            // A loader that meets data of the wrong kind (a string where a number belongs) may throw.
            Log::error("resources: '" + file.string() + "' holds data that cannot be read: " + e.what());
        }
        // Reached after a null result and after an exception alike. Failures are not cached, so
        // the next request tries the file again.
        if (!asset) {
            Log::error("resources: could not load '" + file.string() + "'");
            return nullptr;
        }
        asset->setResourcePath(path);
        cache_[{type, path}] = asset;
        return asset;
    }
    // A missing file gives null without a log line, unlike the failures above.
    return nullptr;
}

std::vector<std::shared_ptr<Asset>> Resources::loadAllErased(std::type_index type,
                                                             const std::string& folder) {
    std::vector<std::shared_ptr<Asset>> out;
    auto entry = loaders().find(type);
    if (entry == loaders().end()) return out;
    if (!folder.empty() && !safeResourcePath(folder)) return out;
    const std::filesystem::path dir = resourcesRoot() / folder;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return out;
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(dir, ec)) {
        if (!item.is_regular_file()) continue;
        const std::string file = item.path().filename().string();
        // The strict size test keeps a file named only ".ext" from giving an empty name.
        for (const auto& ext : entry->second.extensions)
            if (file.size() > ext.size() && file.compare(file.size() - ext.size(), ext.size(), ext) == 0) {
                names.push_back(file.substr(0, file.size() - ext.size()));
                break;
            }
    }
    std::sort(names.begin(), names.end());
    // With "a.x" and "a.y" both readable, "a" is gathered twice. Sorting first puts the duplicates
    // side by side, which std::unique needs.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const auto& name : names)
        if (auto a = loadErased(type, folder.empty() ? name : folder + "/" + name)) out.push_back(a);
    return out;
}

std::shared_ptr<Asset> loadAssetErased(const std::type_info& type, const std::string& path) {
    return Resources::get().loadErased(std::type_index(type), path);
}

}  // namespace eng
