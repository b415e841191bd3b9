/*
 * Plays a list of JSON input steps against the running engine. Loading checks every step and turns
 * it into a Step; after that each update() call hands the current step to run(), which sends
 * finger 0 touches and key events through ScriptedInput and says when the step is over. Targets
 * are turned into screen points while the script plays, not at load, so a path may name an object
 * that earlier steps brought into being. A target that cannot be aimed at is logged, added to
 * failures_ and skipped, and the script carries on. index_, stepFrame_ and stepStart_ describe the
 * step in progress, while held_ and dragTo_ carry a finger left down from one drag to the next.
 */
#include "engine/input/InputScript.h"

#include "engine/core/AppFocus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/services/Files.h"
#include "engine/services/JsonReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GuiButtons.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
// A step can hold the script for this long at most, so a broken script cannot hang a run.
constexpr double kMaxStepSeconds = 3600.0;
// Scripts are a few kilobytes; anything past this (a device, a wrong file) is refused unread.
constexpr std::size_t kMaxScriptBytes = std::size_t{4} << 20;
}  // namespace

// An empty result covers both a missing file and one over the size limit, hence the double wording
// of the message. Steps loaded earlier stay in place when reading or parsing fails.
bool InputScript::load(const std::string& path) {
    const std::optional<std::string> text = Files::read(path, false, kMaxScriptBytes);
    if (!text) {
        Log::error("input script '" + path + "': cannot open the file, or it is too large");
        return false;
    }
    nlohmann::json data;
    if (!JsonReader::parse(*text, data, "input script '" + path + "'")) return false;
    return loadFromJson(data, path);
}

// Loading is all or nothing for the steps: they are parsed into a local list, and the first bad
// one returns false with steps_, the position and the failures untouched. name_ changes even then.
bool InputScript::loadFromJson(const nlohmann::json& data, const std::string& name) {
    name_ = name;
    // Points into the caller's data rather than copying it; a bare list and an object with "steps"
    // are then read the same way.
    const nlohmann::json* list = &data;
    if (data.is_object() && data.contains("steps")) list = &data["steps"];
    if (!list->is_array()) {
        Log::error("input script '" + name + "': expected a list of steps");
        return false;
    }
    std::vector<Step> steps;
    for (std::size_t i = 0; i < list->size(); ++i) {
        Step step;
        std::string error;
        if (!parseStep((*list)[i], step, error)) {
            // Step numbers in messages count from 1, as in fail(), so the entry at i = 0 is
            // reported as step 1.
            Log::error("input script '" + name + "', step " + std::to_string(i + 1) + ": " + error);
            return false;
        }
        steps.push_back(std::move(step));
    }
    // Every step has parsed, so the new list replaces the old one and playback restarts from its
    // first step.
    steps_ = std::move(steps);
    failures_.clear();
    index_ = 0;
    stepFrame_ = 0;
    return true;
}

// Fills either path or point, never both, which lets resolve() tell the forms apart. An empty path
// is refused, because run() reads an empty to.path as "not a named target".
bool InputScript::parseTarget(const nlohmann::json& j, Target& out) {
    if (j.is_string()) {
        out.path = j.get<std::string>();
        return !out.path.empty();
    }
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        out.point = Vector2(j[0].get<float>(), j[1].get<float>());
        return true;
    }
    return false;
}

bool InputScript::parseStep(const nlohmann::json& j, Step& s, std::string& error) {
    // With exactly one member, begin() below is the whole step, and a misspelt extra key is an
    // error instead of being ignored.
    if (!j.is_object() || j.size() != 1) {
        error = "a step is an object with one key";
        return false;
    }
    const std::string key = j.begin().key();
    const nlohmann::json& v = j.begin().value();
    // Shared range check for steps whose value is a plain number. Both limits are allowed, and on
    // failure it fills in error, so callers can return its result directly.
    auto number = [&](double lo, double hi, double& out) {
        if (!v.is_number() || v.get<double>() < lo || v.get<double>() > hi) {
            error = "'" + key + "' needs a number from " + std::to_string(lo) + " to " + std::to_string(hi);
            return false;
        }
        out = v.get<double>();
        return true;
    };
    if (key == "wait") {
        s.kind = Kind::Wait;
        return number(0, kMaxStepSeconds, s.seconds);
    }
    if (key == "background") {
        s.kind = Kind::Background;
        return number(0, kMaxStepSeconds, s.seconds);
    }
    if (key == "waitFrames") {
        s.kind = Kind::WaitFrames;
        double n = 0;
        if (!number(0, 1e6, n)) return false;
        // Fractions are cut off, so 2.9 waits 2 frames; the upper limit of one million keeps the
        // cast within int.
        s.frames = static_cast<int>(n);
        return true;
    }
    if (key == "tap") {
        s.kind = Kind::Tap;
        if (parseTarget(v, s.from)) return true;
        error = "'tap' needs [x, y] or an object path";
        return false;
    }
    if (key == "tapButton") {
        // Plays as an ordinary tap whose target is a button, so failures of this step are also
        // reported as "tap".
        s.kind = Kind::Tap;
        if (v.is_object() && v.contains("label") && v["label"].is_string() && v.contains("owner") &&
            v["owner"].is_string()) {
            s.from.button = std::make_pair(v["label"].get<std::string>(), v["owner"].get<std::string>());
            return true;
        }
        error = "'tapButton' needs {\"label\": text, \"owner\": object name}";
        return false;
    }
    if (key == "drag") {
        s.kind = Kind::Drag;
        if (!v.is_object() || !v.contains("from") || !v.contains("to") || !parseTarget(v["from"], s.from) ||
            !parseTarget(v["to"], s.to)) {
            error = "'drag' needs 'from' and 'to', each [x, y] or an object path";
            return false;
        }
        // Default duration, kept when "seconds" is absent.
        s.seconds = 0.5;
        if (v.contains("seconds")) {
            if (!v["seconds"].is_number() || v["seconds"].get<double>() < 0 ||
                v["seconds"].get<double>() > kMaxStepSeconds) {
                error = "'drag.seconds' needs a number from 0 to " + std::to_string(kMaxStepSeconds);
                return false;
            }
            s.seconds = v["seconds"].get<double>();
        }
        if (v.contains("hold")) {
            if (!v["hold"].is_boolean()) {
                error = "'drag.hold' needs true or false";
                return false;
            }
            s.hold = v["hold"].get<bool>();
        }
        if (v.contains("via")) {
            const nlohmann::json& via = v["via"];
            bool ok = via.is_array();
            for (std::size_t i = 0; ok && i < via.size(); ++i) {
                Target t;
                // parseTarget() also accepts object paths, so the point is checked too: via
                // entries must be fixed screen points. The loop stops at the first bad entry.
                ok = parseTarget(via[i], t) && t.point.has_value();
                if (ok) s.via.push_back(*t.point);
            }
            if (!ok) {
                error = "'drag.via' needs a list of [x, y] screen points";
                return false;
            }
        }
        return true;
    }
    if (key == "key") {
        s.kind = Kind::Key;
        auto k = v.is_string() ? keyFromName(v.get<std::string>()) : std::nullopt;
        if (!k) {
            error = "'key' names no known key";
            return false;
        }
        s.key = *k;
        return true;
    }
    if (key == "screenshot" || key == "log") {
        s.kind = key == "log" ? Kind::Log : Kind::Screenshot;
        if (!v.is_string()) {
            error = "'" + key + "' needs a string";
            return false;
        }
        s.text = v.get<std::string>();
        return true;
    }
    error = "unknown step '" + key + "'";
    return false;
}

std::optional<Vector2> InputScript::screenPointOf(Engine& engine, const std::string& path) {
    GameObject* o = engine.find(path);
    if (!o) return std::nullopt;
    if (const RectTransform* rect = o->getComponent<RectTransform>()) {
        const Canvas* canvas = o->getComponentInParent<Canvas>();
        if (canvas && canvas->isOverlay()) {
            // Under an overlay canvas the corners are used as screen pixels with no camera. The
            // midpoint of opposite corners is the centre: (100, 200) and (300, 260) give (200,
            // 230).
            const auto c = rect->worldCorners();
            const Vector3 centre = (c[0] + c[2]) * 0.5f;
            return Vector2(centre.x, centre.y);
        }
    }
    // The aim point starts at the object's position and is replaced by the first that applies: an
    // active 2D collider, an active 3D collider, then the rect's centre. Disabled colliders are
    // passed over.
    Vector3 world = o->transform()->position();
    if (const Collider2D* c2 = o->getComponent<Collider2D>(); c2 && c2->isActiveAndEnabled())
        world = c2->bounds().center;
    else if (const Collider* c3 = o->getComponent<Collider>(); c3 && c3->isActiveAndEnabled())
        world = c3->bounds().center;
    else if (const RectTransform* rect = o->getComponent<RectTransform>()) {
        const auto c = rect->worldCorners();
        world = (c[0] + c[2]) * 0.5f;
    }
    const Camera* cam = cameraSeeing(*o, world);
    if (!cam) return std::nullopt;
    const Vector3 s = cam->worldToScreenPoint(world);
    return Vector2(s.x, s.y);
}

// Taps go down the cameras from the highest depth, so an object is aimed at through the highest
// one that draws to the screen, sees its layer and holds its point in view (a map's own camera
// above the room's); the main camera when none does.
const Camera* InputScript::cameraSeeing(const GameObject& object, const Vector3& world) {
    // Walked from the back, so the highest-depth camera comes first only as long as allCameras()
    // lists them by rising depth.
    const std::vector<Camera*> cameras = Camera::allCameras();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        const Camera* c = *it;
        // A camera with a target texture does not draw to the screen, so its viewport says nothing
        // about where a finger should go.
        if (c->targetTexture() || !c->seesLayer(object.layer())) continue;
        const Vector3 v = c->worldToViewportPoint(world);
        if (v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 && v.z >= c->nearClipPlane() &&
            v.z <= c->farClipPlane())
            return c;
    }
    return Camera::main();
}

// Only records the problem; the caller must end the step. It reads steps_[index_], so it may be
// called only while a step is running.
void InputScript::fail(const std::string& reason) {
    // Indexed by the value of Kind, so the names must stay in the same order as that enum.
    static constexpr const char* kKinds[] = {"wait", "waitFrames", "tap", "drag",
                                             "key",  "screenshot", "log", "background"};
    const std::string step =
        "step " + std::to_string(index_ + 1) + " (" + kKinds[static_cast<int>(steps_[index_].kind)] + ")";
    Log::error("input script '" + name_ + "', " + step + ": " + reason + "; step skipped");
    failures_.push_back(step + ": " + reason);
}

// Tries a fixed point, then a button, then a path. Fixed points are returned as written, without
// the view check that a pressed path target gets.
std::optional<Vector2> InputScript::resolve(Engine& engine, const Target& t, bool pressed) {
    if (t.point) return t.point;
    if (t.button) {
        const auto rect = engine.service<GuiButtons>().shownRect(t.button->first, t.button->second);
        if (!rect) {
            fail("no button '" + t.button->first + "' of '" + t.button->second + "' on screen");
            return std::nullopt;
        }
        return rect->center();
    }
    auto p = screenPointOf(engine, t.path);
    if (!p) {
        fail("no object '" + t.path + "' on screen to aim at");
        return p;
    }
    // A press off the screen reaches nothing; a finger can only end a drag there (a carried item
    // taken to the edge). Without this a tap on an object the view has left passes silently.
    const bool inView = p->x >= 0 && p->y >= 0 && p->x < static_cast<float>(Screen::width()) &&
                        p->y < static_cast<float>(Screen::height());
    if (pressed && !inView) {
        fail("object '" + t.path + "' is out of view (at " + std::to_string(static_cast<int>(p->x)) + ", " +
             std::to_string(static_cast<int>(p->y)) + ")");
        return std::nullopt;
    }
    return p;
}

// Measures the whole path, then walks it leg by leg until the distance f * total is used up. From
// (0, 0) via (30, 0) to (30, 10) the total is 40: f = 0.5 leaves 20 and lands on the first leg at
// (20, 0), while f = 0.9 leaves 36, spends 30 on the first leg and stops at (30, 6).
Vector2 InputScript::pointAlong(const std::vector<Vector2>& via, float f) const {
    if (via.empty()) return dragFrom_ + (dragTo_ - dragFrom_) * f;
    std::vector<Vector2> path;
    path.reserve(via.size() + 2);
    path.push_back(dragFrom_);
    path.insert(path.end(), via.begin(), via.end());
    path.push_back(dragTo_);
    float total = 0;
    for (std::size_t i = 1; i < path.size(); ++i) total += glm::length(path[i] - path[i - 1]);
    // All points coincide, so there is no length to divide up.
    if (total <= 0) return dragTo_;
    float left = f * total;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float leg = glm::length(path[i] - path[i - 1]);
        if (left <= leg && leg > 0) return path[i - 1] + (path[i] - path[i - 1]) * (left / leg);
        left -= leg;
    }
    // Reached when rounding leaves a sliver of distance after the last leg.
    return dragTo_;
}

bool InputScript::run(Engine& engine, Step& s) {
    ScriptedInput& in = engine.service<Input>().scripted();
    const double now = engine.time().unscaledTime();
    // Counts the calls made for this step: 0 means it is just starting, and update() resets it
    // before the next one.
    const int frame = stepFrame_++;
    if (frame == 0) stepStart_ = now;
    switch (s.kind) {
        case Kind::Log:
            Log::info(s.text);
            return true;
        case Kind::Screenshot:
            if (screenshot_) screenshot_(s.text);
            return true;
        case Kind::Wait:
            // A positive wait always lasts past its first call. The small tolerance keeps rounding
            // in the clock difference from costing an extra frame.
            return s.seconds <= 0 || (frame > 0 && now - stepStart_ + 1e-9 >= s.seconds);
        case Kind::WaitFrames:
            // A count of 2 returns false on frames 0 and 1 and finishes on frame 2, where the next
            // step can start at once; 0 finishes immediately.
            return frame >= s.frames;
        case Kind::Background: {
            AppFocus& focus = engine.service<AppFocus>();
            if (frame == 0) focus.setBackground(true);
            // The first call always returns false, so even a length of 0 spends one frame in the
            // background.
            if (frame == 0 || now - stepStart_ + 1e-9 < s.seconds) return false;
            focus.setBackground(false);
            return true;
        }
        case Kind::Key:
            if (frame == 0) {
                in.keyDown(s.key);
                return false;
            }
            in.keyUp(s.key);
            return true;
        case Kind::Tap: {
            if (frame == 0) {
                auto p = resolve(engine, s.from, true);
                // Nothing was pressed, so the step ends here with no release to send.
                if (!p) return true;
                // Remembered so the release lands where the press did, even if the object moves in
                // between.
                dragFrom_ = *p;
                in.touchDown(0, *p);
                return false;
            }
            in.touchUp(0, dragFrom_);
            return true;
        }
        case Kind::Drag: {
            if (frame == 0) {
                // A finger already down is not pressing, so the start may then lie out of view.
                // Both ends are resolved before the check, so each bad one is recorded.
                auto a = resolve(engine, s.from, !held_);
                auto b = resolve(engine, s.to, false);
                if (!a || !b) {
                    // A skipped drag still lifts a held finger, at the last drag's end; otherwise
                    // it would stay down for the steps after.
                    if (held_) in.touchUp(0, dragTo_);
                    held_ = false;
                    return true;
                }
                dragFrom_ = *a;
                dragTo_ = *b;
                // A finger still held from the last drag moves on instead of pressing again.
                if (held_)
                    in.touchMove(0, dragFrom_);
                else
                    in.touchDown(0, dragFrom_);
                return false;
            }
            // A named target is aimed at again every frame: when the view scrolls under the
            // finger (a carried item at the screen's edge), the drag still ends on the object.
            if (!s.to.path.empty()) {
                // If the object can no longer be found, the last known end point is kept.
                if (auto b = screenPointOf(engine, s.to.path)) dragTo_ = *b;
            }
            // A length of 0 counts as complete, which avoids dividing by zero and ends the drag on
            // its second call. With 0.5 seconds, 0.125 seconds in gives f = 0.25, a quarter of the
            // way along.
            const double t = s.seconds <= 0 ? 1.0 : (now - stepStart_) / s.seconds;
            const float f = Mathf::clamp01(static_cast<float>(t));
            const Vector2 p = pointAlong(s.via, f);
            if (f < 1.0f) {
                in.touchMove(0, p);
                return false;
            }
            if (s.hold) {
                in.touchMove(0, dragTo_);
                // The finger stays down at dragTo_, which the next drag needs if it has to lift it
                // after a failure.
                held_ = true;
                return true;
            }
            in.touchUp(0, dragTo_);
            held_ = false;
            return true;
        }
    }
    return true;
}

// Plays as many steps as fit in this frame. For a log, a waitFrames of 0 and a tap, one call does
// the first two and presses, the second releases, and the step after the tap starts on the third.
void InputScript::update(Engine& engine) {
    // Steps that send no input (log, screenshot, finished waits) do not use up a frame.
    while (index_ < steps_.size()) {
        Step& s = steps_[index_];
        const bool sendsInput = s.kind == Kind::Tap || s.kind == Kind::Drag || s.kind == Kind::Key;
        const bool done = run(engine, s);
        if (!done) return;
        ++index_;
        stepFrame_ = 0;
        if (sendsInput) return;  // its last event goes out this frame
    }
}

}  // namespace eng
