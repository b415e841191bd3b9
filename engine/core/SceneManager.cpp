/*
 * Owns the loaded scenes and tracks which one is active, which is kept and which is being built or
 * woken. Load and unload requests wait in a queue that processPending() works through in order,
 * using build() and unload(). A new scene is filled before the old ones are touched, so a failed
 * load leaves them in place. The kept scene survives replacement and unload(), but not
 * unloadAll().
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace eng {

SceneManager::SceneManager() {
    // A default scene so objects made before any load have a home.
    scenes_.push_back(std::make_unique<Scene>("Untitled", nextHandle_++));
    active_ = scenes_.back().get();
    active_->goLive();
}

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(const std::string& name, Builder builder) {
    registered_[name] = std::move(builder);
}

// A builder registered in code wins over the resolver; an empty result means the name is unknown.
SceneManager::Builder SceneManager::builderFor(const std::string& name) const {
    if (auto it = registered_.find(name); it != registered_.end()) return it->second;
    if (resolver_) return resolver_(name);
    return {};
}

bool SceneManager::sceneExists(const std::string& name) const {
    return static_cast<bool>(builderFor(name));
}

Scene& SceneManager::activeScene() {
    return *active_;
}

Scene* SceneManager::find(const std::string& name) const {
    // The first match in list order wins. The kept scene cannot be found by name, so a request to
    // unload it by name ends in the "not loaded" warning.
    for (auto& s : scenes_)
        if (s->name() == name && s.get() != kept_) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

Scene& SceneManager::keptScene() {
    if (!kept_) {
        // Growing the vector moves the unique_ptrs but not the scenes, so raw pointers such as
        // active_ stay valid.
        scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad", nextHandle_++, true));
        kept_ = scenes_.back().get();
        kept_->goLive();
    }
    return *kept_;
}

std::shared_ptr<AsyncOperation> SceneManager::loadScene(const std::string& name) {
    return loadSceneAsync(name, false);
}

// The name is not checked here: an unknown one shows up only when the queue is processed, as
// failed on the returned operation.
std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name, bool additive) {
    auto op = std::make_shared<AsyncOperation>();
    Pending p;
    p.name = name;
    p.additive = additive;
    p.op = op;
    pending_.push_back(std::move(p));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::unloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    Pending p;
    p.name = name;
    p.unload = true;
    p.op = op;
    pending_.push_back(std::move(p));
    return op;
}

Scene& SceneManager::createScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(name, nextHandle_++));
    Scene* scene = scenes_.back().get();
    scene->goLive();
    return *scene;
}

Scene* SceneManager::loadSceneNow(const std::string& name, bool additive) {
    Builder builder = builderFor(name);
    if (!builder) {
        Log::error("scene '" + name + "' not found");
        noteFailure(name, "not found");
        return nullptr;
    }
    return build(name, builder, additive);
}

Scene* SceneManager::build(const std::string& name, const Builder& builder, bool additive) {
    auto scene = std::make_unique<Scene>(name, nextHandle_++);
    std::string error;
    Scene* const outerWaking = waking_;  // a scene built from inside another one's wake
    waking_ = scene.get();
    const bool built = builder(*scene, error);
    // Restored before the failure return, or waking_ would be left pointing at a freed scene.
    waking_ = outerWaking;
    if (!built) {
        Log::error("scene '" + name + "' failed to load: " + error);
        noteFailure(name, error);
        return nullptr;  // the half-made scene is discarded whole; nothing was live
    }
    if (!additive) {
        // Copied first, because unload() erases from scenes_.
        std::vector<Scene*> old;
        for (auto& s : scenes_)
            if (s.get() != kept_) old.push_back(s.get());
        active_ = nullptr;
        // No fallback is needed, since the finished scene takes over as active below.
        for (Scene* s : old) unload(*s, false);
    }
    // Listed only now, so the loop above could not unload it along with the old scenes.
    scenes_.push_back(std::move(scene));
    Scene* raw = scenes_.back().get();
    if (!additive || !active_) active_ = raw;
    waking_ = raw;
    raw->goLive();
    waking_ = outerWaking;
    return raw;
}

void SceneManager::unload(Scene& scene, bool fallback) {
    if (&scene == kept_) return;
    scene.destroyAll();
    // Looked up after the teardown, which may itself have changed scenes_ and so made an earlier
    // iterator invalid.
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == &scene; });
    // Held until the function returns, so the scene is freed only after active_ has moved off it.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    if (active_ == &scene || !active_) {
        active_ = nullptr;
        // The last scene that is not kept wins: with A, the kept scene and B left, active_ becomes
        // B.
        for (auto& s : scenes_)
            if (s.get() != kept_) active_ = s.get();
        if (!active_ && fallback) {
            scenes_.push_back(std::make_unique<Scene>("Untitled", nextHandle_++));
            active_ = scenes_.back().get();
            active_->goLive();
        }
    }
}

void SceneManager::dontDestroyOnLoad(GameObject& object) {
    // Scenes own whole trees through their roots, so marking a child moves its root and all its
    // siblings too.
    GameObject* root = object.transform()->root()->gameObject();
    if (root->scene() == kept_ && kept_) return;
    Scene& kept = keptScene();
    Scene* from = root->scene();
    if (!from) return;
    auto owned = from->takeRoot(*root);
    if (!owned) return;
    root->setSceneRecursive(&kept);
    kept.addRoot(std::move(owned));
}

void SceneManager::processPending() {
    std::vector<Pending> work;
    // Callbacks and waking objects may queue more requests; swapping the list out keeps those from
    // invalidating the loop below.
    work.swap(pending_);
    std::vector<Pending> keep;
    for (auto& p : work) {
        if (p.unload) {
            if (Scene* s = find(p.name))
                unload(*s);
            else
                Log::warning("unload: scene '" + p.name + "' is not loaded");
            // The operation completes even if no such scene was loaded, so code waiting on isDone
            // is released either way.
            p.op->progress = 1;
            p.op->isDone = true;
            if (p.op->completed) p.op->completed();
            continue;
        }
        // The builder is looked up once; a load that was held back comes round again already
        // prepared.
        if (!p.prepared) {
            p.builder = builderFor(p.name);
            if (!p.builder) {
                Log::error("scene '" + p.name + "' not found");
                noteFailure(p.name, "not found");
                p.op->failed = true;
                p.op->isDone = true;
                p.op->progress = 1;
                continue;
            }
            p.prepared = true;
            p.op->progress = 0.9f;
        }
        // A held load does not block the requests behind it. It stays at 0.9 progress and is tried
        // again on the next call, ahead of newer requests.
        if (!p.op->allowSceneActivation) {
            keep.push_back(std::move(p));
            continue;
        }
        Scene* scene = build(p.name, p.builder, p.additive);
        p.op->failed = scene == nullptr;
        p.op->progress = 1;
        // The result is complete before the callback runs, so completed() can read it.
        p.op->isDone = true;
        if (p.op->completed) p.op->completed();
    }
    // Requests made while carrying these out wait for the next frame end.
    for (auto& p : pending_) keep.push_back(std::move(p));
    pending_ = std::move(keep);
}

void SceneManager::noteFailure(const std::string& scene, const std::string& reason) {
    if (!failure_) failure_ = LoadFailure{scene, reason};
}

std::optional<SceneManager::LoadFailure> SceneManager::takeLoadFailure() {
    return std::exchange(failure_, std::nullopt);
}

void SceneManager::unloadAll() {
    while (!scenes_.empty()) {
        Scene* s = scenes_.back().get();
        s->destroyAll();
        scenes_.pop_back();
    }
    // From here activeScene() has nothing to return until a load or setActiveScene() provides a
    // scene.
    active_ = nullptr;
    kept_ = nullptr;
}

}  // namespace eng
