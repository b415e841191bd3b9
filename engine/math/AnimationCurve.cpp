/*
 * Keeps keyframes sorted by time and evaluates the curve between them. The constructors and
 * factories put their keys in through addKey, which guarantees strictly increasing, finite times.
 * evaluate depends on that order for its binary search and for a non-zero segment length in
 * hermite.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Blends the two values and tangents with the cubic Hermite basis, where s runs from 0 at k0 to 1
// at k1. Tangents are slopes per unit of time, hence the factor dt. With flat tangents, values 0
// and 4 give 2 at s = 0.5.
float hermite(const Keyframe& k0, const Keyframe& k1, float time) {
    const float dt = k1.time - k0.time;
    // A non-finite tangent on either side makes the segment a step: it holds k0's value until the
    // next key's time is reached.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}
}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys) addKey(key);
}

AnimationCurve::AnimationCurve(const std::vector<Keyframe>& keys) {
    for (const Keyframe& key : keys) addKey(key);
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero in the slope below.
    if (t0 == t1) return AnimationCurve{Keyframe(t0, v0)};
    // From (0, 1) to (2, 5) the slope is 2. Both tangents facing the segment get it, which reduces
    // the cubic to a line; the outer tangents are not used, since evaluate holds the end values
    // there.
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve{Keyframe(t0, v0, 0.0f, slope), Keyframe(t1, v1, slope, 0.0f)};
}

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve{Keyframe(t0, v0)};
    return AnimationCurve{Keyframe(t0, v0), Keyframe(t1, v1)};
}

AnimationCurve AnimationCurve::constant(float t0, float t1, float value) {
    if (t0 == t1) return AnimationCurve{Keyframe(t0, value)};
    return AnimationCurve{Keyframe(t0, value), Keyframe(t1, value)};
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN falls through both comparisons; treat it as before the start.
    if (!(time > keys_.front().time)) return keys_.front().value;
    // With both ends handled, the search below finds neither begin() nor end(), so next - 1 and
    // next are valid. A time equal to an inner key's starts that key's segment and returns its
    // value.
    if (time >= keys_.back().time) return keys_.back().value;
    // First key strictly after time; its predecessor starts the segment.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    return hermite(*(next - 1), *next, time);
}

int AnimationCurve::addKey(const Keyframe& key) {
    // A NaN time would break the ordering that the binary searches need.
    if (!std::isfinite(key.time)) return -1;
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) return -1;
    // Adding time 2 to keys at 0, 1 and 3 returns index 2, and the key at 3 moves to index 3.
    // Indices held from earlier calls may therefore be stale.
    const auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

// An index out of range is ignored; later keys move down by one.
void AnimationCurve::removeKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

}  // namespace eng
