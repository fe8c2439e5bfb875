/*
 * Plays a press as two tweens of `tweenTime` each, down to 0.75 and back, and restores full size
 * if it is disabled midway.
 */
#include "ui/motion/button_tween.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace corvane {
namespace {

constexpr float kPressedScale = 0.75f;

}  // namespace

void ButtonTween::describe(Type<ButtonTween>& type) {
    DESCRIBE_FIELDS(type, tweenTarget, tweenTime, tweenWait);
    DESCRIBE_METHODS(type, tweenButton);
}

Routine ButtonTween::press() {
    const TweenTiming timing{.seconds = tweenTime, .ease = Ease::OutSine};
    tweenTarget->setLocalScale(Vec3::one());
    tween(tweenTarget).scaleTo(kPressedScale).timing(timing);
    co_await realSeconds(tweenTime);
    // Full size is set first because `scaleFrom` starts at 0.75 and grows to the scale the target
    // has.
    tweenTarget->setLocalScale(Vec3::one());
    tween(tweenTarget).scaleFrom(kPressedScale).timing(timing);
}

void ButtonTween::onDisable() {
    tween(tweenTarget).stop();
    // A press cut short would otherwise leave the target shrunk when it is next shown.
    if (tweenTarget) tweenTarget->setLocalScale(Vec3::one());
}

}  // namespace corvane
