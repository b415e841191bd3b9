#pragma once
// A small "Main" for the painting tests: the main camera (10 world units high over a 1280 x 720
// screen, 72 pixels a unit, centred on the origin), the scene globals with the touch router and
// the camera pan, and an active Floor5 with pan markers holding
//  - "Easel": a MyPainter row (red r 3, blue r 20, eraser r 3) over "Easel/Board", a world-space
//    texture board of kBoardW x kBoardH pixels at 1/72 unit a pixel centred on the origin, so one
//    screen pixel is one texture pixel: local = screen - (640, 360);
//  - "Chalkboard": a MyPaint_Line row (white 0.1, pink 0.2) and a sponge over "Chalkboard/Board",
//    a 4 x 3 unit line board centred on (5.5, 0).
// Fingers are driven through the engine's scripted input, in screen pixels. `edit` may change the
// scene data before it loads (the bad-data cases).
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Vector.h"
#include "engine/testing/TestWorld.h"
#include "game/furniture/props/painting/Brush.h"
#include "game/furniture/props/painting/Brush_Line.h"
#include "game/furniture/props/painting/Paint.h"
#include "game/furniture/props/painting/Paint_LineRenderer.h"
#include "game/play/input/MoveCam.h"

namespace painttest {

inline constexpr int kBoardW = 200;
inline constexpr int kBoardH = 100;
inline constexpr float kPixelsPerUnit = 72.0f;
inline const eng::Vector2 kCentre{640.0f, 360.0f};

class PaintWorld {
public:
    static constexpr double kStep = 1.0 / 50.0;

    explicit PaintWorld(const std::function<void(nlohmann::json&)>& edit = {});
    ~PaintWorld();

    eng::TestWorld& world() { return world_; }
    eng::ScriptedInput& in() { return *input_; }
    void step(int frames = 1) { world_.step(frames); }
    eng::GameObject* find(const std::string& path) const { return world_.find(path); }

    tt::Paint* paint() const;
    tt::Paint_LineRenderer* lines() const;
    tt::Brush* brush(const std::string& name) const;       // "Red", "Blue", "Eraser"
    tt::Brush_Line* chalk(const std::string& name) const;  // "White", "Pink"
    tt::MoveCam* pan() const { return tt::MoveCam::Instance(); }

    // Clicks a brush's (or the sponge's) UI button.
    void click(const std::string& buttonPath);

    // Finger 0: down, moved and up, one frame each.
    void down(eng::Vector2 screen);
    void move(eng::Vector2 screen);
    void up();

    // The screen pixel of a world point.
    static eng::Vector2 screenOf(eng::Vector3 world) {
        return kCentre + eng::Vector2(world.x, world.y) * kPixelsPerUnit;
    }

    static nlohmann::json mainScene();

private:
    std::string dir_;
    eng::TestWorld world_;
    eng::ScriptedInput* input_ = nullptr;
};

}  // namespace painttest
