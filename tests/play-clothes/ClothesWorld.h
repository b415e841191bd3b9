#pragma once
// A small floor for the clothes tests: the main camera, the router and the camera pan, Floor1
// with a floor line and a floor area, the four outfits' sprites and a complete layout for them
// (the layout text can be replaced before first use), and builders for characters (the six
// clothes layers on the animals' skeleton, a face with the five faces), hangers, mannequins and
// racks, and seats. Runs at 50 frames a second; touches go through the real router.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/input/ScriptedInput.h"
#include "engine/testing/TestWorld.h"
#include "game/play/characters/Character.h"
#include "game/play/characters/SetClothes.h"
#include "game/play/clothes/DragedClothes.h"
#include "game/play/clothes/UndressedClothes.h"
#include "game/play/clothes/WardrobeClothes.h"
#include "game/play/clothes/WardrobeClothes_CharacterLike.h"
#include "game/play/clothes/YijiaClothes.h"
#include "game/play/input/TouchFrame.h"
#include "game/play/vessels/Vessel.h"

namespace clothestest {

class ClothesWorld {
public:
    static constexpr double kStep = 1.0 / 50.0;

    // The layout of the four outfits: sailor and hero (with a cape) normal, pyjama normal, tutu a
    // dress without leg parts.
    static nlohmann::json Layout();

    // `layout` is the text of "ClothesData" (none: no asset at all).
    explicit ClothesWorld(const std::function<void(nlohmann::json&)>& editLayout = {});
    explicit ClothesWorld(std::optional<std::string> layoutText);
    ~ClothesWorld();

    eng::TestWorld& world() { return world_; }
    eng::ScriptedInput& in() { return *input_; }
    void step(int frames = 1) { world_.step(frames); }
    void seconds(double s) { world_.stepSeconds(s); }
    eng::GameObject* floor() const;
    tt::TouchFrame* router() const { return tt::TouchFrame::Instance(); }

    // A started character with its feet at `pos`, wearing `outfit` as its scene would draw it
    // (CBody shows "<outfit>_body"; empty: undressed). Its hit point is at (0, 0.97) from `pos`.
    tt::Character* character(const std::string& name, eng::Vector3 pos, const std::string& outfit = "");
    tt::WardrobeClothes* hanger(const std::string& name, eng::Vector3 pos, const std::string& outfit);
    tt::WardrobeClothes_CharacterLike* mannequin(const std::string& name, eng::Vector3 pos,
                                                 const std::string& outfit);
    tt::YijiaClothes* rack(const std::string& name, eng::Vector3 pos, const std::string& outfit);
    // A seat holding at most one, standing at `pos`.
    tt::Vessel* seat(const std::string& name, eng::Vector3 pos);

    // The sprite name a part renderer shows ("" for none).
    static std::string partSprite(eng::GameObject* wearer, const std::string& part);
    // Floor clothes in use (active), and the outfits they show.
    static std::vector<tt::UndressedClothes*> floorClothes();

    // Screen point of a world point.
    eng::Vector2 screenOf(eng::Vector3 world) const;
    // A finger down on a world point, moved to another, lifted there (frames between each).
    void press(int finger, eng::Vector3 at);
    void moveTo(int finger, eng::Vector3 to);
    void lift(int finger);

private:
    void build(std::optional<std::string> layoutText);
    eng::GameObject* skeleton(eng::GameObject* owner, const std::string& outfit, bool bodyCollider);

    std::string dir_;
    eng::TestWorld world_;
    eng::ScriptedInput* input_ = nullptr;
};

}  // namespace clothestest
