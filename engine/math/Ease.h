#pragma once
// Easing functions for tweens: the standard Penner set. evaluateEase maps normalised time t in
// [0, 1] to eased progress, 0 at t = 0 and exactly 1 at t = 1 (t outside [0, 1] is clamped).
// Back eases take the overshoot; elastic eases take it as the amplitude (values below 1 act as
// 1) and take the period, 0 meaning the usual 0.3 (0.45 for InOutElastic).
// Unset means "no motion": it evaluates to 0 for every t, so a value eased with it stays at its
// start.

namespace eng {

enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr float kDefaultEaseOvershoot = 1.70158f;

float evaluateEase(Ease ease, float t, float overshoot = kDefaultEaseOvershoot, float period = 0.0f);

}  // namespace eng
