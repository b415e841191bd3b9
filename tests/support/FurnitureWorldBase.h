#pragma once
// What the furniture tests' small "Main" worlds share: a 1280 x 720 screen, a main camera of
// orthographic size 5 at z -10 with its masks and a camera-space UI (the back button and the
// furniture panel with its button, delete tool and room-full sign, to which a world adds its own
// fields and objects), the scene globals with the touch router, the overlay, the lobby and the
// floors it names, each as wide as the screen (Left x -8.9, Right x 8.9 with the floor line at
// y -3), with its registry, "DropPoint" at y -1, "Ceiling" at y 5.4 and a "Room" holding a
// "Corner". Switches go through the real overlay (no interstitial). Runs at 50 frames a second.
//
// The piece templates are fixtures under "Furniture/": a bed (bedroom_ins_01, standing, 2 x 1 with
// a footprint 2 x 0.4 along its bottom), a second standing piece (bedroom_ins_02), a chair with a
// `chair` seat (furniture_ins_01, standing), a rug (decorate_ins_01, 2 x 0.6, lying), a wall
// picture (decorate_ins_02), a ceiling lamp (electrical_ins_01) and any small standing pieces a
// world asks for (1 x 1, shaped as the chair, without its seat); each has a box collider of depth
// 1.1, a sorting group, an edge scroll and an outline builder.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vector.h"
#include "engine/testing/TestWorld.h"
#include "game/framework/core/SceneNameType.h"
#include "game/framework/save/furnitureData.h"
#include "game/furniture/persistence/furnitureType.h"
#include "game/furniture/placement/Furniture.h"
#include "game/furniture/placement/FurnitureSceneGlobal.h"

namespace furnituretest {

class FurnitureWorldBase {
public:
    static constexpr double kStep = 1.0 / 50.0;
    static constexpr int kSwitchFrames = 150;  // a whole switch, call to overlay closed (3 s)
    static constexpr float kFloorLineY = -3.0f;
    static constexpr float kDropPointY = -1.0f;

    eng::TestWorld& world() { return world_; }
    eng::GameObject* find(const std::string& path) const { return world_.find(path); }
    void step(int frames = 1) { world_.step(frames); }
    void seconds(double s) { world_.stepSeconds(s); }
    const std::filesystem::path& dataDir() const { return dir_; }

    // Scene switches through the overlay, waited for to the end.
    void goIn(tt::SceneNameType scene);
    void goBack();
    // The furniture button, and the wait for the panel's slides.
    void pressFurnitureButton();

    tt::FurnitureSceneGlobal* registry(tt::SceneNameType floor) const;
    // Every live piece under a floor (or on the floating holder when `floor` is Nothing).
    std::vector<tt::Furniture*> pieces(tt::SceneNameType floor) const;
    tt::Furniture* piece(tt::SceneNameType floor, tt::furnitureType type) const;

    // Stored records for a floor, written before the floor is first entered.
    void store(tt::SceneNameType floor, const std::vector<tt::furnitureData>& records);
    static tt::furnitureData record(tt::furnitureType type, tt::FurnitureSiteType site, eng::Vector3 pos,
                                    eng::Vector2 footprintSize, eng::Vector3 footprintCenter,
                                    std::string parentPath = "", int order = 0);
    // A record for the standing fixture at `pos` with its footprint where the fixture has it.
    static tt::furnitureData bedAt(tt::furnitureType type, eng::Vector3 pos, std::string parentPath = "");

    // Fingers, through the engine's scripted input.
    eng::Vector2 screenOf(eng::Vector3 world) const;
    void fingerDown(int finger, eng::Vector3 world);
    void fingerMove(int finger, eng::Vector3 world);
    void fingerUp(int finger);
    // Down on the piece's box, moved to `to` (the piece's own position goes there), and up.
    void drag(tt::Furniture* piece, eng::Vector3 to, int finger = 0);
    // Down on the piece and moved so the piece's position is at `to`; the finger stays down.
    void hold(tt::Furniture* piece, eng::Vector3 to, int finger = 0);

    // Where the delete tool is in the world right now.
    eng::Vector3 toolPosition() const;

    // The shared "Main" with `panelFields` added to the panel's component, `panelChildren` after
    // the panel's own objects, and a floor object for each of `floors`.
    static nlohmann::json mainScene(const nlohmann::json& panelFields, const nlohmann::json& panelChildren,
                                    const std::vector<std::string>& floors);
    // A UI image anchored at `anchor` (both corners), with `extra` components after the image.
    static nlohmann::json uiElement(const std::string& name, nlohmann::json anchor, nlohmann::json position,
                                    nlohmann::json size, nlohmann::json extra = nlohmann::json::array());

protected:
    // `scene` is loaded once `edit` has changed it. The data folder is kept when given (a later
    // world may read what this one stored). Without the fixture templates the shipped ones are
    // used; with them, `smallPieces` get the small standing fixture too.
    FurnitureWorldBase(nlohmann::json scene, std::filesystem::path dataDir,
                       const std::function<void(nlohmann::json&)>& edit, bool fixtureTemplates,
                       const std::vector<tt::furnitureType>& smallPieces = {});
    ~FurnitureWorldBase();

private:
    std::filesystem::path dir_;
    bool ownDir_ = false;
    eng::TestWorld world_;
};

}  // namespace furnituretest
