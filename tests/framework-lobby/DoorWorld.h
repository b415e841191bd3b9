#pragma once
// A small "Main" for the door and back navigation tests, or the shipped one. The small one has a
// 1280x720 screen and a main camera of orthographic size 5 at z -10 with its loading mask, the UI
// back button on a world-space canvas under the camera (as the shipped scene has it), the scene
// globals and the touch router, the overlay, the lobby and three floors as wide as the screen:
//   Floor1: "BackDoor" (picture back door) at x -3, "RoomDoor" (picture door into Floor2) at x 3;
//   Floor2: "BackDoor" at x -6, "BackDoor_DB" (animated back door) at x -2, "RoomDoor_DB"
//           (animated door into Floor3) at x 3;
//   Floor3: "BackDoor" at x -3.
// Doors come from the shipped door templates. It runs at 50 frames a second with no interstitial
// advert, so going back shows the overlay at once. Every sound effect that starts is recorded.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/testing/TestWorld.h"
#include "game/framework/core/SceneNameType.h"

namespace doortest {

class DoorWorld {
public:
    static constexpr double kStep = 1.0 / 50.0;
    static constexpr int kSwitchFrames = 150;   // a whole switch, call to overlay closed (3 s)
    static constexpr int kSceneOnFrames = 125;  // call to LoadSceneDone (2.5 s)

    // `edit` may change the scene data before it is loaded.
    explicit DoorWorld(const std::function<void(nlohmann::json&)>& edit = {});
    ~DoorWorld();

    eng::TestWorld& world() { return world_; }
    eng::GameObject* find(const std::string& path) const { return world_.find(path); }
    void step(int frames = 1) { world_.step(frames); }

    // Goes in to `scene` and waits for the whole switch.
    void goIn(tt::SceneNameType scene);
    // Taps an object by its path, as a script does: the finger goes down on the object's screen
    // point for one frame and lifts on the next. False when the object cannot be aimed at.
    bool tap(const std::string& path);
    void tapAt(eng::Vector2 screen);

    // Names of the sound clips started since the last clear (music excluded).
    std::vector<std::string> sounds;
    // The sounds with every click sound (click1..click4) written as "click".
    std::vector<std::string> soundsHeard() const;
    // How many times startLoadingScene was raised.
    int switchesShown = 0;

    static nlohmann::json smallMain();
    static nlohmann::json shippedMain();
    // A template instance for a floor's "children".
    static nlohmann::json door(const std::string& templ, const std::string& name, float x,
                               nlohmann::json overrides = nlohmann::json::array());
    // The floor object called `name` in scene data.
    static nlohmann::json& floor(nlohmann::json& scene, const std::string& name);

private:
    std::filesystem::path dir_;
    eng::TestWorld world_;
    eng::SubscriptionBag subscriptions_;
};

}  // namespace doortest
