#pragma once
// A small "Main" around the shipped lobby template for the lobby and picture tests: the main
// camera with its masks, the scene globals, the loading overlay, the picture camera as the app's
// scene sets it up, the lobby, and six floors (each its theme background and its room markers).
// Runs at 50 frames a second so that every tenth of a second lands on a frame; no interstitial
// advert ever loads, so going back shows the overlay at once. Scene data can be edited before it
// is loaded, and a data folder can be handed on to a second world to play a later launch.
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/input/ScriptedInput.h"
#include "engine/testing/TestWorld.h"
#include "game/framework/shell/SR_Elevator.h"
#include "game/framework/shell/SR_FloorItem.h"
#include "game/framework/shell/SelectRoomGlobal.h"

namespace lobbytest {

class LobbyWorld {
public:
    static constexpr double kStep = 1.0 / 50.0;
    static constexpr int kSwitchFrames = 150;  // from a switch call to the overlay closing (3 s)

    explicit LobbyWorld(const std::function<void(nlohmann::json&)>& edit = {},
                        std::filesystem::path dataDir = {});
    ~LobbyWorld();
    LobbyWorld(const LobbyWorld&) = delete;
    LobbyWorld& operator=(const LobbyWorld&) = delete;

    eng::TestWorld& world() { return world_; }
    eng::GameObject* find(const std::string& path) const { return world_.find(path); }
    std::uint64_t frame() { return world_.time().frameCount(); }
    void step(int frames = 1) { world_.step(frames); }
    void stepSeconds(double seconds) { world_.stepSeconds(seconds); }
    // Steps through the start of "Main": the lobby is shown and its buttons have read their pictures.
    void settle();

    // A finger pressed and lifted at a screen point, one frame each.
    void tap(eng::Vector2 screen);
    void tap(const eng::GameObject* object) { tap(screenOf(object)); }
    eng::Vector2 screenOf(const eng::GameObject* object) const;
    eng::ScriptedInput& input() { return *input_; }

    static std::string floorPath(int floor);
    tt::SR_FloorItem* floor(int floor) const;
    tt::SR_Elevator* elevator() const;
    tt::SelectRoomGlobal* lobby() const;
    // Whether the elevator sound is playing now.
    bool elevatorSoundPlaying() const;
    // Goes into a floor from the lobby and back again, through the switches (not the buttons).
    void visit(tt::SceneNameType floor);
    void goBack();

    std::filesystem::path dataDir() const { return dir_; }
    // The floor's picture file.
    std::filesystem::path picturePath(int floor) const { return dir_ / (std::to_string(floor) + ".mpng"); }

    static nlohmann::json mainScene();

private:
    bool ownsDir_ = false;
    std::filesystem::path dir_;
    eng::TestWorld world_;
    eng::ScriptedInput* input_ = nullptr;
};

// Rows of a picture are top first; this reads the pixel of a world point seen by the picture
// camera (it sees world x in [-18, 18] and y in [-5.4, 5.4]).
eng::Color32 pictureAt(const eng::Image& picture, float worldX, float worldY);
// The fill colour of a placeholder sprite in the content folder.
eng::Color32 fillOf(const std::string& spritePath);

}  // namespace lobbytest
