#pragma once
// A small "Main" for the play-input tests: the main camera (10 world units high over a 1280 x 720
// screen, 72 pixels a unit) and a still reference camera, the scene globals with the router and
// the pan, and one active floor "Floor1" with its markers and camera path (Left x -20, Right x 20,
// a flat path at y 0 unless edited). Runs at 50 frames a second and draws nothing. Fingers are driven through
// the engine's scripted input, in screen pixels.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "game/play/input/MoveCam.h"
#include "game/play/input/TouchFrame.h"
#include "game/play/input/TouchItem.h"

namespace playtest {

// Half the screen's width in world units: 5 * 1280 / 720.
inline constexpr float kHalfWidth = 5.0f * 1280.0f / 720.0f;
inline constexpr float kPixelsPerUnit = 72.0f;

// Counts an item's events and keeps their order.
struct EventLog {
    std::vector<std::string> order;
    int count(const std::string& what) const {
        int n = 0;
        for (const auto& o : order) n += o == what;
        return n;
    }
};

class PlayWorld {
public:
    static constexpr double kStep = 1.0 / 50.0;

    // `edit` may change the scene data before it is loaded.
    explicit PlayWorld(const std::function<void(nlohmann::json&)>& edit = {});
    ~PlayWorld();

    eng::TestWorld& world() { return world_; }
    eng::ScriptedInput& in() { return *input_; }
    void step(int frames = 1) { world_.step(frames); }
    void stepSeconds(double seconds) { world_.stepSeconds(seconds); }
    eng::GameObject* find(const std::string& path) const { return world_.find(path); }

    eng::Camera* cam() const;
    float camX() const;
    void setCamX(float x);
    tt::MoveCam* pan() const { return tt::MoveCam::Instance(); }
    tt::TouchFrame* router() const { return tt::TouchFrame::Instance(); }

    // The screen pixel of a world point, through the main camera as it stands now.
    eng::Vector2 screenOf(eng::Vector3 world) const;

    // A touchable 1 x 1 x 1 box under Floor1 at `position`, its events noted in `log` when given.
    tt::TouchItem* addItem(const std::string& name, eng::Vector3 position, EventLog* log = nullptr);
    // An overlay canvas with one image covering the screen pixels from x0 to x1 (full height).
    eng::GameObject* addUiStrip(float x0, float x1);

    static nlohmann::json mainScene();

private:
    std::string dir_;
    eng::TestWorld world_;
    eng::ScriptedInput* input_ = nullptr;
};

}  // namespace playtest
