#pragma once
// A small world for the kit's tests: a 1280x720 screen, a main camera of orthographic size 3.6
// at z -10 (one world unit is 100 pixels, world (0, 0) at the screen centre), scripted pointer and
// finger gestures, and a counter of log lines by text.
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"

namespace kittest {

constexpr float kPixelsPerUnit = 100.0f;

// The screen pixel of a world point in the x-y plane.
inline eng::Vector2 screenOf(float x, float y) {
    return {640.0f + x * kPixelsPerUnit, 360.0f + y * kPixelsPerUnit};
}

class KitWorld {
public:
    explicit KitWorld(double step = 1.0 / 50.0);
    ~KitWorld();

    eng::TestWorld world;
    eng::Camera* camera = nullptr;

    eng::ScriptedInput& input();
    // One frame each: the button goes down, (moves), comes up.
    void pointerDown(eng::Vector2 at);
    void pointerMove(eng::Vector2 at);
    void pointerUp(eng::Vector2 at);
    void click(eng::Vector2 at);
    // A square sprite of `size` world units with a solid picture, at (x, y, z).
    eng::SpriteRenderer* sprite(const std::string& name, float x, float y, float z = 0.0f, float size = 1.0f,
                                int order = 0);

    // Log lines seen since the world was made that contain `text`.
    int logged(const std::string& text) const;

private:
    int sink_ = -1;
    std::vector<std::string> lines_;
};

}  // namespace kittest
