// Small scene pieces shared by the input, physics and UI tests.
#pragma once
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/testing/TestWorld.h"

namespace inputtest {

// Records the per-collider messages it gets, prefixed with its name.
class Recorder : public eng::Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    std::string name = "r";
    void note(const char* what) {
        if (log) log->push_back(name + ":" + what);
    }
    void onMouseDown() override { note("down"); }
    void onMouseDrag() override { note("drag"); }
    void onMouseUp() override { note("up"); }
    void onMouseUpAsButton() override { note("click"); }
    void onMouseEnter() override { note("enter"); }
    void onMouseExit() override { note("exit"); }
};

// An orthographic camera at z = -10 looking along +z: 10 world units high over the 720-pixel
// screen (72 pixels per unit), centred on (x, y).
inline eng::Camera* makeCamera(eng::TestWorld& world, const std::string& name, float depth = 0, float x = 0,
                               float y = 0) {
    eng::GameObject* o = world.create(name);
    o->transform()->setPosition(eng::Vector3(x, y, -10));
    auto* cam = o->addComponent<eng::Camera>();
    cam->setOrthographicSize(5);
    cam->setDepth(depth);
    if (name == "Main Camera") o->setTag("MainCamera");
    return cam;
}

// Screen pixel of a world point for the default camera (centre of the 1280 x 720 screen at 0, 0).
inline eng::Vector2 screenOf(float wx, float wy) {
    return {640.0f + wx * 72.0f, 360.0f + wy * 72.0f};
}

class InputEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        eng::Screen::setSize(1280, 720);
    }
};

}  // namespace inputtest
