#pragma once
// A food for the body and food tests that counts the mouths that ate it.
#include "game/play/food/Food.h"

namespace bodytest {

class CountingFood final : public tt::Food {
public:
    int eaten = 0;
    void EatFoodCall(tt::Vessel* /*target*/) override { ++eaten; }
};

}  // namespace bodytest
