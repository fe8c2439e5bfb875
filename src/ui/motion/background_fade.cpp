/*
 * Changes only the alpha of the material's tint and keeps its hue. Of the two colour fields just
 * the alphas are used, as the limits at which the fades stop.
 */
#include "ui/motion/background_fade.h"

#include "engine/render/renderer.h"
#include "engine/scene/describe.h"

namespace corvane {
namespace {

constexpr ShaderName kTint = "_TintColor";
constexpr float kClearingStep = 0.1f;
constexpr float kCoveringStep = 0.01f;

}  // namespace

void BackgroundFade::describe(Type<BackgroundFade>& type) {
    DESCRIBE_FIELDS(type, visibleColor, invisibleColor);
    DESCRIBE_METHODS(type, FadeIn, FadeOut);
}

Material& BackgroundFade::material() const { return *find<Renderer>()->material(); }

void BackgroundFade::setTintAlpha(float alpha) {
    material().setColor(kTint, material().getColor(kTint).withAlpha(alpha));
}

Routine BackgroundFade::FadeIn(float waitTime) {
    // Starts from the present alpha, so a mesh that is already clear ends at once without a wait.
    for (float alpha = material().getColor(kTint).a; alpha > invisibleColor.a;) {
        setTintAlpha(alpha -= kClearingStep);
        co_await realSeconds(waitTime);
    }
}

Routine BackgroundFade::FadeOut(float waitTime) {
    // Starts from 0 whatever the present alpha. Up to an alpha of 1 it takes about 100 steps, so a
    // `waitTime` of 0.02 lasts some two seconds.
    for (float alpha = 0; alpha < visibleColor.a;) {
        setTintAlpha(alpha += kCoveringStep);
        co_await realSeconds(waitTime);
    }
}

}  // namespace corvane
