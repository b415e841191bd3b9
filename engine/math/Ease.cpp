/*
 * Maps normalised time to eased progress through one switch over the ease kinds. evaluateEase
 * settles Unset and both ends first, so the formulas and the helpers they call see only t strictly
 * between 0 and 1. The in-out forms join two half-size curves that meet at 0.5. Back and elastic
 * eases may go below 0 or above 1 on the way, so callers must not assume a bounded result.
 */
#include "engine/math/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace eng {

namespace {
constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

// Four parabolas of the same steepness, each reaching 1 where it meets the next, because n equals
// d squared. The added constants are the low points of the later arcs. For t = 0.5 the second arc
// applies: t becomes -0.125 / d, and the result is 0.015625 + 0.75 = 0.765625.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The out curve turned by half a turn: 0.5 gives 1 - 0.765625 = 0.234375.
float inBounce(float t) {
    return 1.0f - outBounce(1.0f - t);
}

// Phase shift that makes the oscillation start at 0 for the given amplitude.
float elasticShift(float& amplitude, float period) {
    // The amplitude is a reference so that the caller's wave uses the raised value too. A quarter
    // period is what the formula below gives for amplitude 1; a smaller amplitude would put asin
    // outside its domain.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    // Amplitude 2 gives asin(0.5), a twelfth of the period.
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

float inElastic(float t, float amplitude, float period) {
    // The default must be set before the shift is computed, and the wave divides by the period.
    if (period == 0.0f) period = 0.3f;
    const float s = elasticShift(amplitude, period);
    t -= 1.0f;
    // The envelope grows from about 0.001 at the start to full size at t = 1, where the shift
    // makes the wave equal 1.
    return -(amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / period));
}

float outElastic(float t, float amplitude, float period) {
    if (period == 0.0f) period = 0.3f;
    const float s = elasticShift(amplitude, period);
    // At t = 0 the sine term is -1 / amplitude, so the sum starts at 0; the oscillation then
    // decays around 1.
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / period) + 1.0f;
}

float inOutElastic(float t, float amplitude, float period) {
    if (period == 0.0f) period = 0.3f * 1.5f;
    const float s = elasticShift(amplitude, period);
    // Time now runs from -1 to 1. At the middle the wave is -1, so both branches below give 0.5
    // there.
    t = t * 2.0f - 1.0f;
    const float wave =
        amplitude * std::pow(2.0f, -10.0f * std::fabs(t)) * std::sin((t - s) * kTwoPi / period);
    return t < 0.0f ? -0.5f * wave : 0.5f * wave + 1.0f;
}

// Negative while t < s / (s + 1), which is the pull back before the start. With the default
// overshoot, t = 0.5 gives about -0.088.
float inBack(float t, float s) {
    return t * t * ((s + 1.0f) * t - s);
}

float outBack(float t, float s) {
    t -= 1.0f;
    return t * t * ((s + 1.0f) * t + s) + 1.0f;
}

float inOutBack(float t, float s) {
    // The scaled overshoot applies to both halves; they meet at 0.5 whatever its value.
    s *= 1.525f;
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
    t -= 2.0f;
    return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

// The second half mirrors the first: with power 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float inOutPower(float t, int power) {
    if (t < 0.5f) return 0.5f * std::pow(2.0f * t, static_cast<float>(power));
    return 1.0f - 0.5f * std::pow(2.0f - 2.0f * t, static_cast<float>(power));
}

float outPower(float t, int power) {
    return 1.0f - std::pow(1.0f - t, static_cast<float>(power));
}
}  // namespace

float evaluateEase(Ease ease, float t, float overshoot, float period) {
    // Must come before the end checks, or Unset would jump to 1 at t = 1.
    if (ease == Ease::Unset) return 0.0f;
    // The ends are fixed here rather than trusted to each formula, so every ease lands exactly.
    if (!(t > 0.0f)) return 0.0f;
    // A NaN t has already returned 0 above.
    if (t >= 1.0f) return 1.0f;

    switch (ease) {
        case Ease::Unset:
            return 0.0f;
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return outPower(t, 2);
        case Ease::InOutQuad:
            return inOutPower(t, 2);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return outPower(t, 3);
        case Ease::InOutCubic:
            return inOutPower(t, 3);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return outPower(t, 4);
        case Ease::InOutQuart:
            return inOutPower(t, 4);
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return outPower(t, 5);
        case Ease::InOutQuint:
            return inOutPower(t, 5);
        case Ease::InExpo:
            // This would give about 0.001 at t = 0, one reason the ends are set separately.
            return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
            return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            // The product equals 1 - (1 - t) squared, a quarter circle: t = 0.4 gives the root of
            // 0.64, or 0.8.
            return std::sqrt((2.0f - t) * t);
        case Ease::InOutCirc:
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
            return 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
        case Ease::InElastic:
            // The overshoot argument serves as the amplitude, so a caller that leaves it out gets
            // 1.70158, not 1.
            return inElastic(t, overshoot, period);
        case Ease::OutElastic:
            return outElastic(t, overshoot, period);
        case Ease::InOutElastic:
            return inOutElastic(t, overshoot, period);
        case Ease::InBack:
            return inBack(t, overshoot);
        case Ease::OutBack:
            return outBack(t, overshoot);
        case Ease::InOutBack:
            return inOutBack(t, overshoot);
        case Ease::InBounce:
            return inBounce(t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            // Each half runs a full bounce over doubled time at half height: t = 0.25 gives 0.5 *
            // 0.234375, about 0.117.
            if (t < 0.5f) return 0.5f * inBounce(2.0f * t);
            return 0.5f * outBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached only for a value outside the enumerators, which then behaves as Linear.
    return t;
}

}  // namespace eng
