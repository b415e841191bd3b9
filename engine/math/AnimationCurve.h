#pragma once
// A curve of keyframes evaluated by cubic Hermite interpolation between neighbouring keys,
// for eases, scale pops and other hand-shaped values. Before the first key and after the last
// the curve holds the end value. An empty curve evaluates to 0.
#include <initializer_list>
#include <vector>

#include "engine/math/Keyframe.h"

namespace eng {

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; a key at the same time as an earlier one, or at a time that is
    // not finite, is dropped.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(const std::vector<Keyframe>& keys);

    // Straight line from (t0, v0) to (t1, v1); a single key when t0 == t1.
    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: slow in, slow out.
    static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve constant(float t0, float t1, float value);

    float evaluate(float time) const;

    // Adds a key in time order and returns its index, or -1 (nothing added) when a key already
    // sits at that time or the time is not finite.
    int addKey(const Keyframe& key);
    void removeKey(int index);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace eng
