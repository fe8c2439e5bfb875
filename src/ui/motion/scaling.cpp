/*
 * Scales objects in three ways: by a tween on enabling, by a fixed step each frame, and by a ramp
 * or a steady speed on physics steps.
 */
#include "ui/motion/scaling.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace corvane {
namespace {

constexpr float kDropInScale = 1.5f;
constexpr TweenTiming kDropIn{.seconds = 0.3f, .ease = Ease::OutBack, .delay = 0.02f, .realTime = true};
constexpr float kGrowthPerFrame = 0.01f;

}  // namespace

void ScaleAnimOnEnable::onEnable() {
    object().setLocalScale(Vec3::one());
    // An earlier scale tween may still be running on a quick re-enable, and would compete with the
    // new one.
    tween(this).stop(TweenKind::Scale);
    tween(this).scaleFrom(kDropInScale).timing(kDropIn);
}

void RollingScaler::reset() {
    // Empty until onStart() has run, so an earlier reset leaves the scale alone.
    if (_startingScale) object().setLocalScale(*_startingScale);
}

void RollingScaler::onLateUpdate() { object().setLocalScale(object().localScale() + Vec3::one() * kGrowthPerFrame); }

void LinearScalingHandler::describe(Type<LinearScalingHandler>& type) {
    DESCRIBE_FIELDS(type, scalingSpeed, UseScalingTimeInsteadOfSpeed, scalingTime, startScale, endScale);
}

void LinearScalingHandler::onEnable() {
    object().setLocalScale(startScale);
    scaleTime = 0;
}

void LinearScalingHandler::onPhysicsStep() {
    if (UseScalingTimeInsteadOfSpeed) {
        // Progress is a share of the whole: with scalingTime 2, scaleTime reaches 1 after two
        // seconds.
        scaleTime += Time::delta() / scalingTime;
        object().setLocalScale(lerp(startScale, endScale, scaleTime));
    } else {
        object().setLocalScale(object().localScale() + Vec3::one() * (scalingSpeed * Time::delta()));
    }
}

}  // namespace corvane
