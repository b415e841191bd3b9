/*
 * Shakes a vector by walking a prebuilt path of random offsets around the value read at the start.
 * captureValues() reads that value and builds the path; applyValue() then blends between
 * neighbouring offsets, so no randomness is drawn per frame. The core captures once, so loops and
 * restarts replay the same path.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"

namespace eng {

ShakeTween::ShakeTween(Getter get, Setter set, float duration, ShakeSettings settings)
    : TweenCore(duration), get_(std::move(get)), set_(std::move(set)), settings_(settings) {
    settings_.vibrato = std::max(settings_.vibrato, 1);
    // Linear spaces the offsets evenly in time; the core's default OutQuad would rush the early
    // ones.
    setEase(Ease::Linear, kDefaultEaseOvershoot, 0);
}

void ShakeTween::captureValues(bool) {
    start_ = get_();
    buildPath();
}

void ShakeTween::buildPath() {
    const int points =
        std::max(2, static_cast<int>(std::ceil(duration() * static_cast<float>(settings_.vibrato))));
    // One extra entry keeps both ends at zero: 0.5 s at vibrato 10 gives 5 points and 6 offsets,
    // of which 1 to 4 are filled, fading by 0.8, 0.6, 0.4 and 0.2.
    offsets_.assign(static_cast<std::size_t>(points) + 1, Vector3(0, 0, 0));
    const bool flat = settings_.strength.z == 0;
    float angle = Random::range(0.0f, 360.0f);
    Vector3 dirPrev(0, 0, 0);
    for (int i = 1; i < points; ++i) {
        const float fade =
            settings_.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(points) : 1.0f;
        Vector3 dir;
        if (flat) {
            // In the plane: turn roughly opposite the previous direction, spread by randomness.
            angle += 180.0f + Random::range(-settings_.randomness, settings_.randomness);
            dir = Vector3(std::cos(angle * Mathf::Deg2Rad), std::sin(angle * Mathf::Deg2Rad), 0);
        } else {
            dir = Vector3(Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f));
            // Flipped when it leans the same way as the last one, so the value swings back across
            // the start.
            if (glm::dot(dir, dirPrev) > 0) dir = -dir;
            dirPrev = dir;
        }
        offsets_[static_cast<std::size_t>(i)] = dir * settings_.strength * fade;
    }
}

void ShakeTween::applyValue(float eased, int) {
    if (offsets_.empty() || eased <= 0.0f || eased >= 1.0f) {
        set_(start_);
        return;
    }
    // With 6 offsets, eased 0.5 gives 2.5: halfway between offsets 2 and 3.
    const float scaled = eased * static_cast<float>(offsets_.size() - 1);
    const auto i = static_cast<std::size_t>(scaled);
    const float f = scaled - static_cast<float>(i);
    const Vector3& a = offsets_[i];
    const Vector3& b = offsets_[std::min(i + 1, offsets_.size() - 1)];
    Vector3 p = start_ + a + (b - a) * f;
    if (settings_.snapping) p = Vector3(std::round(p.x), std::round(p.y), std::round(p.z));
    set_(p);
}

}  // namespace eng
