#pragma once
// A small "Main" for the switch-prop tests: the main camera, the scene globals with the pan, the
// room darkness (a full-screen image under an overlay canvas, stepA 0.05) and an active Floor2.
// Props are added under Floor2 from scene data (`props`, a list of objects) before the scene
// loads, so their fields go through the same reading as the shipped content. Steps 50 frames a
// second and draws nothing.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/ArmatureData.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "game/framework/audio/AudioSourceItem.h"
#include "game/framework/audio/PlayingSound.h"
#include "game/framework/shell/MyGlobalLight.h"

namespace switchtest {

class SwitchWorld {
public:
    static constexpr double kStep = 1.0 / 50.0;

    explicit SwitchWorld(const nlohmann::json& props);
    ~SwitchWorld();

    eng::TestWorld& world() { return world_; }
    void step(int frames = 1) { world_.step(frames); }
    void seconds(double s) { world_.stepSeconds(s); }
    eng::GameObject* find(const std::string& path) const { return world_.find("Floor2/" + path); }
    template <class T>
    T* get(const std::string& path) const {
        eng::GameObject* o = find(path);
        return o ? o->getComponent<T>() : nullptr;
    }
    // Raises the click of the MyCollButton (or a prop deriving from it) on `path`.
    void tap(const std::string& path);
    float dark() const { return tt::MyGlobalLight::Instance()->dayDark; }
    // How many busy sound items play the clip `name`.
    int playing(const std::string& name) const;

    // An armature with the lamp's five animations, 0.5 s each.
    static std::shared_ptr<eng::ArmatureData> lampData();

private:
    std::string dir_;
    eng::TestWorld world_;
};

}  // namespace switchtest
