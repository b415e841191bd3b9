#pragma once
// Uniform random numbers for the app. Integer ranges exclude the top, float ranges include it.
// The seed is injectable so tests and scripted runs repeat exactly.
#include <cstdint>
#include <random>

#include "engine/math/Vector.h"

namespace eng {

class Random {
public:
    static void seed(std::uint64_t seed);
    // [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive]
    static float range(float minInclusive, float maxInclusive);
    // [0, 1]
    static float value();
    // A point inside the ball of radius 1 around the origin, uniform over its volume.
    static Vector3 insideUnitSphere();

private:
    static std::mt19937_64& engine();
};

}  // namespace eng
