#pragma once
// A small "Main" for the tray tests: the main camera (z -20, 5.4 units half-height over a 1280 x 720
// screen) with the tray under it in the shipped layout (a world canvas at 1/100 scale, the panel,
// the open and close buttons, the drop area "Ban" with the scroll view "RenWu" and the strip
// "ScrollRange" in world units), the scene globals, the scene switch with its overlay, the lobby
// and three floors with their markers, floor line and a character floor area across each floor.
// Characters are built from data with every part a character has in the building. Runs at 50
// frames a second; fingers go through the engine's scripted input.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/ScriptedInput.h"
#include "engine/testing/TestWorld.h"
#include "game/framework/core/SceneNameType.h"
#include "game/play/characters/Character.h"
#include "game/play/characters/tray/BanShi.h"
#include "game/play/characters/tray/FitScroll.h"

namespace traytest {

class TrayWorld {
public:
    static constexpr double kStep = 1.0 / 50.0;
    static constexpr const char* kStripPath = "Main Camera/BanShi/Panel/Ban/RenWu/ScrollRange";
    static constexpr const char* kFloorAreaName = "CharaFloor";

    // A character of `width` (its rectangle and collider) named after a voice clip.
    static nlohmann::json character(const std::string& name, float width = 1.0f, eng::Vector3 position = {});
    // The same, standing in a room (free to be carried at once, as a placed character is).
    static nlohmann::json roomCharacter(const std::string& name, eng::Vector3 position, float width = 1.0f);
    // Adds `object` to a room of the data, before it loads.
    static void addTo(nlohmann::json& data, tt::SceneNameType room, nlohmann::json object);
    // `strip`: the characters that start in the tray; `edit` may change the data before it loads.
    explicit TrayWorld(std::initializer_list<nlohmann::json> strip = {},
                       const std::function<void(nlohmann::json&)>& edit = {});
    ~TrayWorld();

    eng::TestWorld& world() { return world_; }
    eng::ScriptedInput& in() { return *input_; }
    void step(int frames = 1) { world_.step(frames); }
    void seconds(double s) { world_.stepSeconds(s); }
    eng::GameObject* find(const std::string& path) const { return world_.find(path); }

    tt::BanShi* tray() const;
    tt::FitScroll* strip() const;
    tt::Character* chara(const std::string& name);
    tt::Vessel* floorArea(tt::SceneNameType floor) const;
    eng::GameObject* room(tt::SceneNameType floor) const;

    // The strip's characters in child order, by name.
    std::vector<std::string> stripOrder() const;
    // The screen pixel of a world point through the main camera as it stands now.
    eng::Vector2 screenOf(eng::Vector3 world) const;
    // The world point under a screen pixel, on the plane z = 0.
    eng::Vector3 worldOf(eng::Vector2 screen) const;

    // A whole switch (3 s), going in or back.
    void go(tt::SceneNameType target, bool in);

    // Takes a character as a finger would, puts it at `to` and lets go (no input frames).
    void carry(tt::Character* c, eng::Vector3 to);

private:
    std::string dir_;
    eng::TestWorld world_;
    eng::ScriptedInput* input_ = nullptr;
};

}  // namespace traytest
