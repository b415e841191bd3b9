#pragma once
// testing/: the engine as tests and scripted runs drive it.
//
// The engine without a window, for tests and scripted runs: a fixed-step clock, frame stepping,
// object look-up by path and quick ways to build small scenes in code or from JSON.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace eng {

class TestWorld {
public:
    // `appStartupHooks`: also run the app's global start-up hooks, as the player does.
    explicit TestWorld(double step = 1.0 / 60.0, bool appStartupHooks = false);
    ~TestWorld();

    Engine& engine() { return *engine_; }
    FixedClock& clock() { return *clock_; }
    Time& time() { return engine_->time(); }

    void step(int frames = 1) { engine_->stepFrames(frames); }
    void stepSeconds(double seconds) { engine_->stepSeconds(seconds); }

    // An object by slash path from a root of any loaded scene, inactive ones included.
    GameObject* find(const std::string& path) const;
    GameObject* create(const std::string& name, GameObject* parent = nullptr);
    template <class T, class... Args>
    T* add(const std::string& name, GameObject* parent = nullptr, Args&&... args) {
        return create(name, parent)->addComponent<T>(std::forward<Args>(args)...);
    }

    // Builds a scene from data ({"objects": [...]}) and loads it now; nullptr with a log line on failure.
    Scene* loadScene(const std::string& name, const nlohmann::json& data, bool additive = false);

private:
    FixedClock* clock_ = nullptr;
    std::unique_ptr<Engine> engine_;
};

}  // namespace eng
