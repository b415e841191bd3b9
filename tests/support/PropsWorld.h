#pragma once
// A small room for the prop tests (tap and spawn props): a 1280x720 screen, a main camera of orthographic
// size 3.6 at z -10 (100 pixels a world unit), a stepped clock of 50 frames a second, finger taps on objects,
// armatures with named short actions, and the sounds playing now.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureData.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/testing/TestWorld.h"

namespace propstest {

class PropsWorld {
public:
    static constexpr double kStep = 1.0 / 50.0;

    PropsWorld();

    eng::TestWorld world{kStep};
    eng::Camera* camera = nullptr;

    void step(int frames = 1) { world.step(frames); }
    void stepSeconds(double s) { world.stepSeconds(s); }
    // Press and release on the object's position (two frames); `dx` moves the finger between.
    void tap(eng::GameObject* object, float dx = 0.0f);
    void press(eng::GameObject* object);
    void release(eng::GameObject* object);
    eng::Vector2 screenOf(eng::Vector3 world) const;
    // An object with a 1 x 1 box collider, so fingers reach it.
    eng::GameObject* touchable(const std::string& name, eng::Vector3 at = {0, 0, 0},
                               eng::GameObject* parent = nullptr);

    // Actions named `names`, each `seconds` long and played once by default, and "hd", endless.
    static std::shared_ptr<eng::ArmatureData> armatureData(const std::vector<std::string>& names,
                                                           float seconds = 0.5f);
    eng::Armature* armature(const std::string& name, eng::GameObject* parent,
                            const std::vector<std::string>& names);
    // A 4 x 4 sprite of one colour.
    static std::shared_ptr<eng::Sprite> sprite(const std::string& name);
    // How many sounds of the clip play now.
    static int playing(const std::string& clip);

private:
    eng::ScriptedInput* input_ = nullptr;
};

}  // namespace propstest
