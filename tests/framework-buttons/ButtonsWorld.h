#pragma once
// A small world for the button and player tests: a 1280x720 screen, a main camera of
// orthographic size 3.6 at z -10 (one world unit is 100 pixels, the screen centre is world (0, 0)),
// scripted pointer gestures, a count of the click sounds playing, and an armature with an idle
// and three short actions.
#include <memory>
#include <string>

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureData.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"

namespace buttonstest {

constexpr float kPixelsPerUnit = 100.0f;
const eng::Vector2 kCentre{640.0f, 360.0f};

// The screen point `dx` world units right of `from`.
inline eng::Vector2 rightOf(eng::Vector2 from, float dx) {
    return {from.x + dx * kPixelsPerUnit, from.y};
}

class ButtonsWorld {
public:
    explicit ButtonsWorld(bool chinese = false);
    ~ButtonsWorld();

    eng::TestWorld world{1.0 / 50.0};
    eng::Camera* camera = nullptr;

    // Press at `down`, move to `up` while held, release there; one frame each.
    void gesture(eng::Vector2 down, eng::Vector2 up);
    void press(eng::Vector2 at);
    void release(eng::Vector2 at);
    // Click sounds (click1..click4) playing now.
    int clickSoundsPlaying() const;
    // A screen-space UI panel whose image covers the given screen pixels.
    eng::GameObject* uiPanel(eng::Vector2 centre, eng::Vector2 size);

    // Idle "idle" (1 s, own play count 3) and the actions "a1", "a2", "a3" (0.5 s, once each).
    static std::shared_ptr<eng::ArmatureData> actorData();
    // An object with an armature of actorData under `parent`, not yet started.
    eng::Armature* actor(const std::string& name, eng::GameObject* parent = nullptr);

private:
    eng::ScriptedInput* input_ = nullptr;
};

}  // namespace buttonstest
