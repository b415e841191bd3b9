#pragma once
// assets/: what comes from content/: resource folders (this service), scene and template files,
// and the component registry through which files name components and their fields.
//
// Resource folders under content/Resources/, loaded by path without extension ("Sounds/click",
// "Effect/Star"). Each asset type registers a loader with the extensions it reads; loaded assets
// are cached per engine, so a second load returns the same object.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"

namespace eng {

class Resources final : public EngineService {
public:
    using Loader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file,
                                                        const std::string& resourcePath)>;

    explicit Resources(Engine&);

    // Registered at static-initialisation time by each asset type.
    static void registerLoader(std::type_index type, std::vector<std::string> extensions, Loader loader);

    // The content folder (scene files in scenes/, resource folders in Resources/).
    static void setContentRoot(std::filesystem::path root);
    static std::filesystem::path contentRoot();
    static std::filesystem::path resourcesRoot() { return contentRoot() / "Resources"; }

    template <class A>
    static std::shared_ptr<A> load(const std::string& path) {
        return std::static_pointer_cast<A>(get().loadErased(typeid(A), path));
    }
    // Every asset of the type directly inside a folder, sorted by name.
    template <class A>
    static std::vector<std::shared_ptr<A>> loadAll(const std::string& folder) {
        std::vector<std::shared_ptr<A>> out;
        for (auto& a : get().loadAllErased(typeid(A), folder)) out.push_back(std::static_pointer_cast<A>(a));
        return out;
    }
    // Adds an asset made in code under a resource path (tests, generated content).
    template <class A>
    static void add(const std::string& path, std::shared_ptr<A> asset) {
        asset->setResourcePath(path);
        get().cache_[{std::type_index(typeid(A)), path}] = asset;
    }

    std::shared_ptr<Asset> loadErased(std::type_index type, const std::string& path);
    std::vector<std::shared_ptr<Asset>> loadAllErased(std::type_index type, const std::string& folder);
    void clearCache() { cache_.clear(); }

    static Resources& get() { return Engine::current().service<Resources>(); }

private:
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> cache_;
};

}  // namespace eng
