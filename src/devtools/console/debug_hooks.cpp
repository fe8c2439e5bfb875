/*
 * Small on-screen helpers for development: a label that outlives its scene, a subscription panel
 * that is only described, and a frame-rate counter that keeps a running average from one update to
 * the next.
 */
#include "devtools/console/debug_hooks.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"

namespace corvane {
namespace {

/// The share of each new frame in the shown frame time.
constexpr float kSmoothing = 0.2f;

}  // namespace

void WorkInProgressText::describe(Type<WorkInProgressText>&) {}

void WorkInProgressText::onStart() { object().keepAcrossScenes(); }

void SubscriptionDebug::describe(Type<SubscriptionDebug>& type) {
    DESCRIBE_FIELDS(type, isSubscribed, isExpired, cancelDate, purchaseDate, isFreeTrial, remainedTime, revives);
    DESCRIBE_METHODS(type, UpdateDebug);
}

void FPSDisplay::describe(Type<FPSDisplay>& type) { DESCRIBE_FIELDS(type, fpstext); }

void FPSDisplay::onUpdate() {
    const float frameTime = Time::unscaledDelta();
    // A frame without length would add nothing true to the average, and as the first one would
    // lead to a division by zero below.
    if (frameTime <= 0) return;
    // The first frame is taken whole, since blending from 0 would show a rate five times too high.
    // After that, 0.020 s followed by a 0.010 s frame gives 0.018 s, about 56 FPS.
    smoothFrameTime = smoothFrameTime > 0 ? std::lerp(smoothFrameTime, frameTime, kSmoothing) : frameTime;
    if (fpstext) fpstext->setText(formatText("{0:0} FPS", 1 / smoothFrameTime));
}

}  // namespace corvane
