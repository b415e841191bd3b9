#pragma once
// core/: scene objects, components and handles, the lifecycle, engine scenes, frame tasks, time,
// events and the log, run by this class one frame at a time. The map of all modules and the frame
// order is engine/README.md.
//
// The engine instance: owns the clock, time, engine scenes, frame tasks, the main-thread queue and
// the engine services, and runs one frame at a time in a fixed order (see FrameStage). There is
// one engine per process at a time; the player, the headless runner and every test make their own.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameStage.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"

namespace eng {

// Base of engine services made on demand with `Engine::service<T>()`.
class EngineService {
public:
    virtual ~EngineService() = default;
};

struct EngineOptions {
    // The app's own start-up hooks (registered at static-init time). The player and the headless
    // runner run them; test worlds leave them out unless a test asks, so that app start-up (reading
    // the save record, starting the native clients) happens only where it is meant to.
    bool globalStartupHooks = true;
};

class Engine {
public:
    explicit Engine(std::unique_ptr<Clock> clock = std::make_unique<FixedClock>(),
                    EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    Time& time() { return time_; }
    Clock& clock() { return *clock_; }
    SceneManager& scenes() { return scenes_; }
    TaskScheduler& tasks() { return tasks_; }
    MainThreadQueue& mainThread() { return mainThread_; }

    // One frame, every stage in order.
    void step();
    void stepFrames(int frames) {
        for (int i = 0; i < frames; ++i) step();
    }
    // Steps until `seconds` of game time have passed (at least one frame).
    void stepSeconds(double seconds);

    void addStageHook(FrameStage stage, std::function<void()> hook);

    // A service of type T, made on first use as T(Engine&) and destroyed with the engine, in
    // reverse order of creation.
    template <class T>
    T& service() {
        auto it = services_.find(typeid(T));
        if (it != services_.end()) return static_cast<T&>(*it->second);
        auto made = std::make_unique<T>(*this);
        T& ref = *made;
        services_.emplace(typeid(T), made.get());
        serviceOrder_.push_back(std::move(made));
        return ref;
    }
    template <class T>
    T* findService() {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Destroys at the end of the frame (deferred) or now.
    void destroy(GameObject* object);
    void destroy(Component* component);
    void destroyImmediate(GameObject* object);
    void destroyImmediate(Component* component);
    // Called once per destroyed subtree, with its root, after the destroy callbacks and before the
    // subtree is freed; listeners that track objects walk the subtree themselves (tweens do).
    void addDestroyListener(std::function<void(GameObject&)> listener);

    // Start-up hooks run once per launch, after the first scene's objects are created and
    // enabled and before any of their starts. Global ones are registered at static-init time.
    static void addGlobalStartupHook(std::function<void()> hook);
    void addStartupHook(std::function<void()> hook);
    void addQuitHook(std::function<void()> hook);

    // Runs quit on every behaviour, disable and destroy on every live component, then the quit
    // hooks. Idempotent; the destructor calls it.
    void quit();
    bool hasQuit() const { return quit_; }
    // Asked by the app (Application.Quit); the player ends its loop.
    void requestExit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

    // Every active-and-enabled component of type T in the loaded scenes, in hierarchy order.
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (Scene* scene : scenes_.loadedScenes())
            for (GameObject* root : scene->roots())
                for (T* t : root->getComponentsInChildren<T>(includeInactive))
                    if (includeInactive || t->isActiveAndEnabled()) out.push_back(t);
        return out;
    }
    template <class T>
    T* findObjectOfType(bool includeInactive = false) {
        for (Scene* scene : scenes_.loadedScenes())
            for (GameObject* root : scene->roots())
                for (T* t : root->getComponentsInChildren<T>(includeInactive))
                    if (includeInactive || t->isActiveAndEnabled()) return t;
        return nullptr;
    }
    // An object by name, or a slash path from a root, in the loaded scenes.
    GameObject* find(std::string_view path, bool includeInactive = false);

    // Bumped whenever objects move in the hierarchy (parent, sibling order, scene); caches of
    // hierarchy order compare it with the value they were built at.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    void hierarchyChanged() { ++hierarchyVersion_; }

    // Lifecycle plumbing.
    void registerBehaviour(Behaviour& behaviour);
    void unregisterBehaviour(Behaviour& behaviour);
    void queueStart(Behaviour& behaviour);
    void notifyDestroyed(GameObject& object);

private:
    void runHooks(FrameStage stage);
    void startPass();
    void updatePass(bool late);
    void destroyPass();

    std::unique_ptr<Clock> clock_;
    Time time_;
    MainThreadQueue mainThread_;
    TaskScheduler tasks_;
    SceneManager scenes_;
    // Hooks are boxed so that a hook added while its stage runs does not move the running one.
    std::vector<std::vector<std::unique_ptr<std::function<void()>>>> hooks_;
    std::unordered_map<std::type_index, EngineService*> services_;
    std::vector<std::unique_ptr<EngineService>> serviceOrder_;
    std::vector<Behaviour*> behaviours_;  // creation order; null where destroyed
    std::vector<Handle<Behaviour>> startQueue_;
    std::vector<std::function<void(GameObject&)>> destroyListeners_;
    std::vector<Handle<Object>> pendingDestroy_;
    std::vector<std::function<void()>> startupHooks_;
    std::vector<std::function<void()>> quitHooks_;
    bool startupHooksRun_ = false;
    bool quit_ = false;
    bool exitRequested_ = false;
    bool inFrame_ = false;
    std::uint64_t hierarchyVersion_ = 0;
    Engine* previous_ = nullptr;
};

// Short forms for app code.
GameObject* createObject(std::string name, Transform* parent = nullptr);
void destroy(GameObject* object);
void destroy(Component* component);
void destroyImmediate(GameObject* object);
void dontDestroyOnLoad(GameObject* object);

}  // namespace eng
