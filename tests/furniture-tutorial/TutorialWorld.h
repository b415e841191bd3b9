#pragma once
// The panel tests' small "Main" with the first-run tutorial added: a lobby floor list ("Content"
// at anchored y 0) of three floor buttons with 3D box colliders (Floor1 first), the tutorial
// object "BeginnerLead", its hand "LeadHand" (hidden), the three masks under the UI (each a frame
// of four blockers, UI image and collider alike, round a "Hole"), a room prop "Floor1/Room/Prop"
// with a collider, and `Lead_BanshiFurniture` beside the item `bedroom_ins_01`. The data folder
// is fresh (the tutorial due) unless a record is stored before the world is made.
#include <filesystem>
#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "furniture-panel/FurnitureWorld.h"
#include "game/framework/shell/SR_FloorItem.h"
#include "game/furniture/panel/BanshiItem_Furniture.h"
#include "game/furniture/panel/BeginnerLead.h"

namespace tutorialtest {

class TutorialWorld {
public:
    static constexpr float kHoleHalf = 80.0f;

    // `edit` changes the world's scene data after the tutorial's objects are in.
    explicit TutorialWorld(std::filesystem::path dataDir = {},
                           const std::function<void(nlohmann::json&)>& edit = {});

    furnituretest::FurnitureWorld& w() { return *world_; }
    eng::GameObject* find(const std::string& path) const { return world_->find(path); }
    void seconds(double s) { world_->seconds(s); }
    void step(int frames = 1) { world_->step(frames); }

    tt::BeginnerLead* lead() const { return tt::BeginnerLead::Existing(); }
    eng::GameObject* hand() const { return find("LeadHand"); }
    tt::SR_FloorItem* floor(int level) const;
    float listY() const;
    tt::BanshiItem_Furniture* leadItem() const;

    // A tap (down, one frame, up) at a world point, through the engine's scripted input.
    void tap(eng::Vector3 at);
    // Into the lobby and through the list's scroll, to the hand on the first floor button.
    void throughLobby();
    // From the lobby into Floor1 by its floor button.
    void intoFloor1();

    // A record with the tutorial done, stored in `dir`, for a later launch.
    static void storeTutorialDone(const std::filesystem::path& dir);
    static void addTutorial(nlohmann::json& data);

private:
    std::unique_ptr<furnituretest::FurnitureWorld> world_;
};

}  // namespace tutorialtest
