#pragma once
// A JSON script of input steps that drives ScriptedInput frame by frame, for the headless runner
// and end-to-end tests. The file is a list of steps (or {"steps": [...]}):
//   {"wait": seconds}            unscaled time
//   {"waitFrames": n}
//   {"tap": [x, y]} / {"tap": "Object/Path"}    finger 0 down for one frame, then up
//   {"drag": {"from": [x, y] or path, "to": [x, y] or path, "seconds": 0.5,
//             "via": [[x, y], ...]}}   optional screen points the finger passes on its way,
//                                       at an even speed along the whole path
//             "hold": true}        the finger stays down at "to" (a carried item held while
//                                  the steps after it look); the next drag goes on from there,
//                                  and one without "hold" lifts it
//   {"tapButton": {"label": "Go", "owner": "Figure"}}   taps the immediate-mode layout button of
//                                that label whose caption names its owner object, where the
//                                last frame showed it
//   {"key": "Escape"}            pressed for one frame
//   {"screenshot": "name"}       calls the screenshot handler
//   {"log": "text"}
//   {"background": seconds}      the app goes to the background for that long (unscaled time)
//                                and comes back, as a phone's home button and return do
// Screen points are pixels from the bottom-left. A named object is aimed at (the centre of its
// collider bounds, else its position) through the highest-depth camera drawing to the screen that
// sees it, else the main camera; UI elements under a screen overlay canvas are aimed at their
// rect's centre directly. A drag to a named object aims at it
// again every frame, so it ends on the object even when the view scrolls meanwhile. Call
// update() once before each frame.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/input/Key.h"
#include "engine/math/Vector.h"

namespace eng {

class Camera;
class GameObject;

class InputScript {
public:
    // False (with a log line naming the problem) when the file is missing or not a valid script.
    bool load(const std::string& path);
    bool loadFromJson(const nlohmann::json& data, const std::string& name = "script");

    void update(Engine& engine);
    bool finished() const { return index_ >= steps_.size(); }
    std::size_t stepCount() const { return steps_.size(); }

    // The steps that could not run (an object to aim at that was not there, or a tap or a drag's
    // start on an object out of view), one line each ("step 12 (tap): no object 'A/B' on screen
    // to aim at"), in the order they came.
    const std::vector<std::string>& failures() const { return failures_; }

    void setScreenshotHandler(std::function<void(const std::string& name)> handler) {
        screenshot_ = std::move(handler);
    }

    // Where a named object is on screen, by the rules above; nullopt when it cannot be found.
    static std::optional<Vector2> screenPointOf(Engine& engine, const std::string& path);

    // The camera an object is aimed at through: the highest-depth one drawing to the screen that
    // sees its layer and holds `world` in view, else the main camera (null without one).
    static const Camera* cameraSeeing(const GameObject& object, const Vector3& world);

private:
    enum class Kind { Wait, WaitFrames, Tap, Drag, Key, Screenshot, Log, Background };
    struct Target {
        std::optional<Vector2> point;
        std::string path;
        // An immediate-mode layout button: its label and its caption (the owner's name).
        std::optional<std::pair<std::string, std::string>> button;
    };
    struct Step {
        Kind kind = Kind::Log;
        double seconds = 0;
        int frames = 0;
        Target from;
        Target to;
        std::vector<Vector2> via;
        bool hold = false;
        Key key = Key::None;
        std::string text;
    };

    static bool parseTarget(const nlohmann::json& j, Target& out);
    bool parseStep(const nlohmann::json& j, Step& out, std::string& error);
    // Where a step aims; nullopt (logged, counted as a failure) when the named object is missing
    // or, for a point a finger must press (`pressed`), lies outside the screen.
    std::optional<Vector2> resolve(Engine& engine, const Target& t, bool pressed);
    void fail(const std::string& reason);
    // The finger's point a fraction f of the way along from, via..., to, by length.
    Vector2 pointAlong(const std::vector<Vector2>& via, float f) const;
    // Runs the current step for this frame; true when it finished and the next may start now.
    bool run(Engine& engine, Step& step);

    std::vector<Step> steps_;
    std::size_t index_ = 0;
    int stepFrame_ = 0;
    double stepStart_ = 0;
    Vector2 dragFrom_{0.0f};
    Vector2 dragTo_{0.0f};
    bool held_ = false;  // finger 0 left down by a holding drag
    std::string name_;
    std::vector<std::string> failures_;
    std::function<void(const std::string&)> screenshot_;
};

}  // namespace eng
