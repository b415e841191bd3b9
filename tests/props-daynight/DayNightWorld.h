#pragma once
// A small "Main" for the day and night tests: a 1280x720 screen, a main camera of orthographic
// size 5, the scene globals with the room darkness (starting at 0.1), the overlay, and two rooms:
//   Floor1 (active, 17.8 units wide): day/night pair "Bg"/"Bg_Night", "Clouds" by day, "Stars" by
//     night, a sun body "Sun" at local (3, 3) (pictures "SunPic"/"MoonPic", a circle collider of
//     radius 0.8) and "Wall", a wall collider at x -6...-2, y -4...2, under the sky's left stretch;
//     its sky "Sky1" is a root object shown by the room's SceneWeather.
//   Floor2: a switch without a body ("Switch", haveSunMoon off, a box collider) and pair
//     "Bg"/"Bg_Night"; its sky "Sky2".
// It runs at 50 frames a second; every sound effect started is recorded.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vector.h"
#include "engine/testing/TestWorld.h"
#include "game/framework/core/SceneNameType.h"

namespace daynighttest {

class DayNightWorld {
public:
    static constexpr double kStep = 1.0 / 50.0;
    static constexpr int kSwitchFrames = 150;  // a whole scene switch (3 s)

    explicit DayNightWorld(const std::function<void(nlohmann::json&)>& edit = {});
    ~DayNightWorld();

    eng::TestWorld& world() { return world_; }
    eng::GameObject* find(const std::string& path) const { return world_.find(path); }
    template <class T>
    T* get(const std::string& path) const {
        eng::GameObject* o = find(path);
        return o ? o->getComponent<T>() : nullptr;
    }
    void step(int frames = 1) { world_.step(frames); }
    void goIn(tt::SceneNameType scene);
    // A finger down on the screen point for one frame and up on the next.
    void tapAt(eng::Vector2 screen);
    bool tap(const std::string& path);
    eng::Vector2 screenOf(eng::Vector3 world) const;

    float alpha(const std::string& path) const;
    float darkness() const;

    std::vector<std::string> sounds;

    static nlohmann::json scene();
    static nlohmann::json& object(nlohmann::json& scene, const std::string& name);

private:
    std::filesystem::path dir_;
    eng::TestWorld world_;
};

}  // namespace daynighttest
