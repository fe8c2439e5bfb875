/*
 * Animates a badge image with two endless tweens and shows or hides it each frame by asking the
 * virtual `IsNotificationActive`.
 */
#include "ui/badges/notification_handler.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace corvane {
namespace {

constexpr float kSwingDegrees = 10;
constexpr TweenTiming kSwing{.seconds = 0.5f, .ease = Ease::InOutSine};
constexpr float kSmallestScale = 0.8f;
constexpr TweenTiming kPulse{.seconds = 0.75f, .ease = Ease::InOutSine};

}  // namespace

void NotificationHandler::describe(Type<NotificationHandler>& type) { DESCRIBE_FIELDS(type, NotificationImage); }

void NotificationHandler::onCreate() {
    // Starting at one extreme makes the swing symmetric: from -10 to 10 degrees in half a second,
    // then back, one second for a full cycle.
    NotificationImage->setLocalEulerAngles({0, 0, -kSwingDegrees});
    tween(NotificationImage).rotateTo({0, 0, kSwingDegrees}).local().timing(kSwing).pingPong();
    tween(NotificationImage).scaleTo(kSmallestScale).timing(kPulse).pingPong();
}

void NotificationHandler::onUpdate() { NotificationImage->setActive(IsNotificationActive()); }

}  // namespace corvane
