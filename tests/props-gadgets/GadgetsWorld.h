#pragma once
// A room for the gadget tests: the props room (camera, stepped clock) with Floor4 as the active
// scene and its "Left" marker, the camera behind the held goods' depth, and a finger that presses,
// moves frame by frame and lifts at world points.
#include "engine/input/ScriptedInput.h"
#include "support/PropsWorld.h"

namespace gadgetstest {

class GadgetsWorld {
public:
    GadgetsWorld();

    propstest::PropsWorld props;
    eng::GameObject* floor = nullptr;

    void step(int frames = 1) { props.step(frames); }
    void stepSeconds(double s) { props.stepSeconds(s); }
    eng::GameObject* create(const std::string& name, eng::Vector3 at, eng::GameObject* parent = nullptr);

    void press(eng::Vector3 at);
    // One frame with the finger at `at`.
    void moveTo(eng::Vector3 at);
    // `frames` frames along the straight line from the finger's place to `to`.
    void slide(eng::Vector3 to, int frames = 10);
    void lift();

private:
    eng::ScriptedInput* input_ = nullptr;
    eng::Vector3 finger_{0.0f};
};

}  // namespace gadgetstest
