#pragma once
// A small floor for the food tests (the body-slot tests' floor, with cups and a kettle): the scene globals
// with Floor1 active, a floor line and a floor area, and builders for characters (face armature with the five
// faces, a mouth at the face with its refusals, stand-in hand and head slots that take what covers them, a
// body slot), for figures (a model with a mouth of its own), food and toys. Runs at 50 frames a second.
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/play/characters/CharaMouthVessel.h"
#include "game/play/characters/CharaVessel.h"
#include "game/play/characters/Character.h"
#include "game/play/characters/RenModel.h"
#include "game/play/food/Cup.h"
#include "game/play/food/Food.h"
#include "game/play/food/Kettle.h"
#include "game/play/goods/Toys.h"

namespace foodtest {

// A hand or head slot as the later slots will be: it takes any item whose collider covers its
// point, and holds it.
class StandInSlot final : public tt::CharaVessel {
public:
    bool CanInVessel(tt::Goods* item) override;
    void PutInVessel(tt::Goods* item) override { InVessel(item); }
};

// A food that counts the mouths that ate it.
class CountingFood final : public tt::Food {
public:
    int eaten = 0;
    void EatFoodCall(tt::Vessel* /*target*/) override { ++eaten; }
};

class FoodWorld {
public:
    static constexpr double kStep = 1.0 / 50.0;

    FoodWorld();

    eng::TestWorld& world() { return world_; }
    eng::GameObject* floor() const { return floor_; }
    void step(int frames = 1) { world_.step(frames); }
    void seconds(double s) { world_.stepSeconds(s); }

    // A started character standing at `pos` (its feet), its mouth at (0, 1.8) from there, its
    // stand-in hand at (0.5, 1.0) and head slot at (0, 2.3), refusing the `cantEat` kinds.
    tt::Character* character(const std::string& name, eng::Vector3 pos,
                             std::vector<tt::FoodEnum> cantEat = {});
    // A started figure with a mouth at (0, 1) from `pos`.
    tt::RenModel* figure(const std::string& name, eng::Vector3 pos, std::vector<tt::FoodEnum> cantEat = {});
    // A started food (editor defaults) of `kind`, 0.6 x 0.6, standing at `pos`.
    CountingFood* food(const std::string& name, eng::Vector3 pos, tt::FoodEnum kind = tt::FoodEnum::other);
    tt::Toys* toy(const std::string& name, eng::Vector3 pos);
    // A started cup, 0.5 x 0.5, with one child "water_<drink>" per drink; `full` names the one
    // shown, empty for an empty cup.
    tt::Cup* cup(const std::string& name, eng::Vector3 pos, std::vector<std::string> drinks,
                 const std::string& full);
    // A started kettle item of `waterName` with its spout collider "WaterColl" (0.6 x 0.6) at
    // (-0.5, -0.3), its drops and a tilt tween.
    tt::Kettle* kettle(eng::Vector3 pos, const std::string& waterName = "water");

    static tt::CharaMouthVessel* mouthOf(eng::GameObject* owner);
    static StandInSlot* slotOf(eng::GameObject* owner, const std::string& name);

    // Names of the sounds playing now.
    static std::vector<std::string> playing();

    // As a finger would: down, to `to`, up.
    void carry(tt::Goods* item, eng::Vector3 to);

private:
    eng::TestWorld world_;
    eng::GameObject* floor_ = nullptr;
};

}  // namespace foodtest
