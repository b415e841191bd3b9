#pragma once
// A small floor for the food tests: the body-slot tests' floor with cups and a kettle. Runs at 50
// frames a second.
#include <string>
#include <vector>

#include "game/play/food/Cup.h"
#include "game/play/food/Kettle.h"
#include "support/BodyWorld.h"

namespace foodtest {

// The food tests name the body world's stand-ins as their own.
using bodytest::CountingFood;
using bodytest::StandInSlot;

class FoodWorld : public bodytest::BodyWorld {
public:
    // A started cup, 0.5 x 0.5, with one child "water_<drink>" per drink; `full` names the one
    // shown, empty for an empty cup.
    tt::Cup* cup(const std::string& name, eng::Vector3 pos, std::vector<std::string> drinks,
                 const std::string& full);
    // A started kettle item of `waterName` with its spout collider "WaterColl" (0.6 x 0.6) at
    // (-0.5, -0.3), its drops and a tilt tween.
    tt::Kettle* kettle(eng::Vector3 pos, const std::string& waterName = "water");
};

}  // namespace foodtest
