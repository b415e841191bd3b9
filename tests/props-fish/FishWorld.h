#pragma once
// A tank for the fish tests: the props room (camera, stepped clock, finger) with Floor3 as the
// active scene, a swim range of given corners and sampling box, and builders for carried and
// decorative fish.
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "game/furniture/props/fish/FishMove.h"
#include "game/furniture/props/fish/FishMoveRange.h"
#include "game/furniture/props/fish/Port_FishMove.h"
#include "game/furniture/props/fish/Port_FishMoveRange.h"
#include "support/PropsWorld.h"

namespace fishtest {

class FishWorld {
public:
    FishWorld();

    propstest::PropsWorld props;
    eng::GameObject* floor = nullptr;

    void step(int frames = 1) { props.step(frames); }
    void stepSeconds(double s) { props.stepSeconds(s); }

    // A range under `parent` (the floor by default); corners and box at local positions.
    tt::FishMoveRange* range(const std::vector<eng::Vector2>& corners, eng::Vector2 box1, eng::Vector2 box2,
                             eng::GameObject* parent = nullptr);
    tt::Port_FishMoveRange* portRange(const std::vector<eng::Vector2>& corners, eng::Vector2 box1,
                                      eng::Vector2 box2, eng::GameObject* parent);
    // A fish with a sprite, a 0.8 x 0.5 collider and edge scroll, under the floor; started.
    tt::FishMove* fish(const std::string& name, eng::Vector3 at, tt::FishMoveRange* range);

    // The finger on the fish, then (each frame) `dx` world units further right, then up.
    void press(eng::Vector3 at);
    void moveTo(eng::Vector3 at);
    void lift(eng::Vector3 at);

private:
    eng::ScriptedInput* input_ = nullptr;
};

}  // namespace fishtest
