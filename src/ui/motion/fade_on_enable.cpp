/*
 * Runs each fade through `fadeTo`, which records its target in the shared `goal`. A newer fade
 * overwrites that, and the older loop then stops.
 */
#include "ui/motion/fade_on_enable.h"

#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "state/wait_utils.h"

namespace corvane {

void FadeOnEnable::describe(Type<FadeOnEnable>& type) {
    DESCRIBE_FIELDS(type, FadeTime, DisableAfter);
    DESCRIBE_METHODS(type, FadeEnable, FadeDisable);
}

Routine FadeOnEnable::fadeIn() {
    // Taken before the fade: with the defaults, 1 second of fading in leaves about 3 at full
    // alpha.
    const float hideTime = Time::realNow() + DisableAfter;
    co_await fadeTo(1);
    if (DisableAfter <= 0) co_return;
    while (Time::realNow() < hideTime) co_await WaitUtils::Realtime::WaitFor100Ms;
    FadeDisable();
}

Routine FadeOnEnable::fadeOut() {
    co_await fadeTo(0);
    // If a fade-in took over meanwhile, `goal` is 1 and the object stays active.
    if (goal == 0) object().setActive(false);
}

Routine FadeOnEnable::fadeTo(float alpha) {
    goal = alpha;
    const Ref<CanvasGroup> canvasGroup = find<CanvasGroup>();
    while (goal == alpha && canvasGroup->alpha() != alpha) {
        // A `FadeTime` of 0 gives a full step, which finishes in one frame without dividing by
        // zero.
        const float step = FadeTime > 0 ? Time::unscaledDelta() / FadeTime : 1;
        canvasGroup->setAlpha(moveTowards(canvasGroup->alpha(), alpha, step));
        co_await nextFrame();
    }
}

}  // namespace corvane
