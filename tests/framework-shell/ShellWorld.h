#pragma once
// A small "Main" for the shell tests: main camera with its masks and the darkness image, the
// scene globals, the back button, the overlay with its looks, floor animations and hints, the
// lobby and six floors with their markers. Runs at 50 frames a second so that every half second
// lands on a frame. Events of the switch are recorded with their frame numbers.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "engine/testing/TestWorld.h"
#include "game/framework/core/SceneNameType.h"

namespace shelltest {

struct Heard {
    std::string event;
    tt::SceneNameType scene;
    std::uint64_t frame;
};

class ShellWorld {
public:
    static constexpr double kStep = 1.0 / 50.0;

    // `edit` may change the scene data before it is loaded.
    explicit ShellWorld(const std::function<void(nlohmann::json&)>& edit = {});
    ~ShellWorld();

    eng::TestWorld& world() { return world_; }
    eng::GameObject* find(const std::string& path) const { return world_.find(path); }
    std::uint64_t frame() { return world_.time().frameCount(); }
    void step(int frames = 1) { world_.step(frames); }
    // Steps through the start of "Main" (first LoadSceneDone and CloseLoading) and clears the record.
    void settle();

    // Frames from `from` at which `event` was heard (for `scene` unless Nothing).
    std::vector<std::uint64_t> framesOf(const std::string& event) const;
    std::vector<Heard> heard;

    static nlohmann::json mainScene();
    std::filesystem::path dataDir() const { return dir_; }

private:
    std::filesystem::path dir_;
    eng::TestWorld world_;
    eng::SubscriptionBag subscriptions_;
};

}  // namespace shelltest
