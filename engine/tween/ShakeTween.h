#pragma once
// Shakes a value (a position) around its start: a path of random offsets, `vibrato` per second,
// each at most `strength` per axis, optionally shrinking to nothing (fade-out) and snapped to
// whole units. The path always ends on the start value.
#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/TweenCore.h"

namespace eng {

struct ShakeSettings {
    Vector3 strength{1, 1, 0};
    int vibrato = 10;       // offsets per second
    float randomness = 90;  // degrees of spread around the opposite of the previous direction
    bool snapping = false;  // round to whole units
    bool fadeOut = true;    // offsets shrink towards the end
};

class ShakeTween final : public TweenCore {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;

    ShakeTween(Getter get, Setter set, float duration, ShakeSettings settings);

protected:
    void captureValues(bool relative) override;
    void captureFrom(bool relative) override { captureValues(relative); }
    void applyValue(float eased, int loopOffset) override;

private:
    void buildPath();

    Getter get_;
    Setter set_;
    ShakeSettings settings_;
    Vector3 start_{0, 0, 0};
    std::vector<Vector3> offsets_;  // first and last are zero
};

}  // namespace eng
