/*
 * Turns tween time into progress along a chosen curve. Curves that come in three forms are written
 * once, as the "in" form, and `out` and `inOut` derive the others by mirroring it. `eased` settles
 * both ends itself, so a curve need not meet 0 and 1 exactly.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace corvane {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

float quad(float t) { return t * t; }
float cubic(float t) { return t * t * t; }
float sine(float t) { return 1 - std::cos(t * kHalfTurn / 2); }
// Starts at 2^-10, about 0.001, and not at 0; `eased` covers that end.
float expo(float t) { return std::exp2(10 * (t - 1)); }

float back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    // Lowest near t = 0.42, at about -0.1, which `out` turns into a peak of 1.1.
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

/// A fall and three bounces, each half as long as the one before, played backwards.
float bounce(float t) {
    // The fall takes 1 and the bounces 1, 0.5 and 0.25, together 2.75.
    constexpr float kLengthInFalls = 2.75f;
    const float time = (1 - t) * kLengthInFalls;
    // A parabola that is zero at `peak` plus or minus `halfLength`: the first bounce spans 1 to 2
    // and reaches 0.25 at 1.5.
    const auto arc = [time](float peak, float halfLength) { return quad(halfLength) - quad(time - peak); };
    if (time < 1) return arc(0, 1);
    if (time < 2) return arc(1.5f, 0.5f);
    if (time < 2.5f) return arc(2.25f, 0.25f);
    return arc(2.625f, 0.125f);
}

/// A damped swing that first passes the goal a third of the way in and overshoots by about an eighth.
float spring(float t) {
    constexpr float kDamping = 2.5f;
    constexpr float kHalfSwings = 2.5f;
    return 1 - (1 - t) * std::exp(-kDamping * t) * std::cos(kHalfSwings * kHalfTurn * t * (1 + t) / 2);
}

float out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Each half runs the curve at double speed and half height: `quad` gives 0.125 at t = 0.25 and
// 0.875 at t = 0.75.
float inOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return quad(t);
        case Ease::OutQuad: return out(quad, t);
        case Ease::InOutQuad: return inOut(quad, t);
        case Ease::InCubic: return cubic(t);
        case Ease::OutCubic: return out(cubic, t);
        case Ease::InOutCubic: return inOut(cubic, t);
        case Ease::InSine: return sine(t);
        case Ease::OutSine: return out(sine, t);
        case Ease::InOutSine: return inOut(sine, t);
        case Ease::InExpo: return expo(t);
        case Ease::OutExpo: return out(expo, t);
        case Ease::InOutExpo: return inOut(expo, t);
        case Ease::InBack: return back(t);
        case Ease::OutBack: return out(back, t);
        case Ease::InOutBack: return inOut(back, t);
        case Ease::InBounce: return bounce(t);
        case Ease::OutBounce: return out(bounce, t);
        case Ease::InOutBounce: return inOut(bounce, t);
        case Ease::Spring: return spring(t);
    }
    return t;
}

}  // namespace corvane
