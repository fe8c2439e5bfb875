/*
 * Writes the group's alpha every frame as a product of a sine pulse, `Fade` and an eased
 * multiplier. `FadeIn` and `FadeOut` start a routine that changes only `Fade`, so the pulse keeps
 * running underneath a fade.
 */
#include "ui/motion/alpha_animator.h"

#include <cmath>

#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "state/utils.h"

namespace corvane {
namespace {

constexpr float kMultiplierSmoothing = 0.3f;

}  // namespace

void AlphaAnimator::describe(Type<AlphaAnimator>& type) {
    DESCRIBE_FIELDS(type, Frequency, MinAlpha, MaxAlpha, TargetAlphaMultiplier);
    DESCRIBE_METHODS(type, FadeIn, FadeOut);
}

void AlphaAnimator::onStart() {
    canvasGroup = find<CanvasGroup>();
    currentMultiplier = TargetAlphaMultiplier;
    Fade = 1;
}

void AlphaAnimator::onUpdate() {
    // At a `Frequency` of 2 a full wave takes half a second.
    const float wave = std::sin(TimeArgument * Frequency * 2 * kPi);
    canvasGroup->setAlpha(Utils::ScaleValue(wave, -1, 1, MinAlpha, MaxAlpha) * Fade * currentMultiplier);
    currentMultiplier =
        lerp(currentMultiplier, TargetAlphaMultiplier, kMultiplierSmoothing * Utils::UnscaledDeltaLerp());
    TimeArgument += Time::unscaledDelta();
}

void AlphaAnimator::FadeIn(float time) {
    if (object().isActive()) start(fade(1, 0, time));
}

void AlphaAnimator::FadeOut(float time) {
    if (!object().isActive()) return;
    // Restarts the wave at sin 0, the middle of the pulse, so the group comes back at the same
    // phase each time.
    TimeArgument = 0;
    start(fade(0, 1, time));
}

Routine AlphaAnimator::fade(float from, float to, float time) {
    for (float elapsed = 0; elapsed < time;) {
        elapsed += Time::unscaledDelta();
        Fade = lerp(from, to, elapsed / time);
        co_await nextFrame();
    }
    // Lands exactly on the end value. With a `time` of 0 the loop and its division are skipped,
    // and `Fade` jumps here.
    Fade = to;
}

}  // namespace corvane
