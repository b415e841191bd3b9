#pragma once
// Loads, unloads and keeps engine scenes. Loads are carried out at the end of the frame in which
// they were asked for; objects marked kept survive a load that replaces the other scenes.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace eng {

class SceneManager {
public:
    // Fills a scene (not yet live) with its objects; returns false with a message on failure.
    using Builder = std::function<bool(Scene& scene, std::string& error)>;
    // Resolves scene names that have no code-registered builder (the scene-file loader).
    using Resolver = std::function<Builder(const std::string& name)>;

    SceneManager();
    ~SceneManager();

    void registerScene(const std::string& name, Builder builder);
    void setResolver(Resolver resolver) { resolver_ = std::move(resolver); }
    bool sceneExists(const std::string& name) const;

    Scene& activeScene();
    void setActiveScene(Scene& scene) { active_ = &scene; }
    // Where an object made without a parent goes: the scene being built and woken while a load
    // runs (an additive load does not make its scene active, yet what its objects make as they
    // wake belongs with them, not with a scene that may be unloaded next), else the active one.
    Scene& sceneForNewObjects() { return waking_ ? *waking_ : *active_; }
    Scene* find(const std::string& name) const;
    std::vector<Scene*> loadedScenes() const;
    Scene& keptScene();

    // Replaces every scene that is not kept, at the end of this frame.
    std::shared_ptr<AsyncOperation> loadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name, bool additive);
    std::shared_ptr<AsyncOperation> unloadSceneAsync(const std::string& name);
    // Runs now; for start-up and tests. Returns the scene or nullptr on failure.
    Scene* loadSceneNow(const std::string& name, bool additive = false);
    // An empty live scene made in code.
    Scene& createScene(const std::string& name);

    void dontDestroyOnLoad(GameObject& object);

    // A scene that could not be loaded (not found, or its file could not be built at all).
    struct LoadFailure {
        std::string scene;
        std::string reason;
    };
    // The first load failure since the last call, if any; the app shows it and stops.
    std::optional<LoadFailure> takeLoadFailure();

    // Engine only: carries out what was asked this frame (end of frame).
    void processPending();
    void unloadAll();

private:
    struct Pending {
        std::string name;
        bool additive = false;
        bool unload = false;
        bool prepared = false;
        std::shared_ptr<AsyncOperation> op;
        Builder builder;
    };

    Builder builderFor(const std::string& name) const;
    Scene* build(const std::string& name, const Builder& builder, bool additive);
    void unload(Scene& scene, bool fallback = true);
    void noteFailure(const std::string& scene, const std::string& reason);

    std::map<std::string, Builder> registered_;
    Resolver resolver_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* kept_ = nullptr;
    Scene* waking_ = nullptr;
    std::vector<Pending> pending_;
    std::optional<LoadFailure> failure_;
    int nextHandle_ = 1;
};

}  // namespace eng
