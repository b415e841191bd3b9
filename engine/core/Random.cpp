#include "engine/core/Random.h"

namespace eng {

std::mt19937_64& Random::engine() {
    static std::mt19937_64 rng{0x5eed5eedULL};
    return rng;
}

void Random::seed(std::uint64_t seed) {
    engine().seed(seed);
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(engine());
}

float Random::range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    // Inclusive of the top: draw on a closed grid.
    const double t = static_cast<double>(engine()() >> 11) / static_cast<double>((1ULL << 53) - 1);
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * t);
}

float Random::value() {
    return range(0.0f, 1.0f);
}

Vector3 Random::insideUnitSphere() {
    // Rejection from the enclosing cube keeps the spread uniform over the volume.
    for (;;) {
        const Vector3 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace eng
