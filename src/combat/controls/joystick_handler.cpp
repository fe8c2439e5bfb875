#include "combat/controls/joystick_handler.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "state/game_data.h"

namespace corvane {
namespace {

/// In doubled canvas units, like the pull that it is compared with.
constexpr float kDeadZone = 20;
/// How far the knob can leave the centre, as a share of the stick's size.
constexpr float kKnobTravel = 0.4f;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 1;
/// Marks a fade-in as begun, so that a drag does not start it over and over.
constexpr float kFaintestAlpha = 0.001f;

}  // namespace

void JoystickHandler::describe(Type<JoystickHandler>& type) { DESCRIBE_STATE(type, stickDirection); }

void JoystickHandler::onCreate() {
    UiComponent::onCreate();
    _joystickImage = find<Image>();
    _joystickInnerCircle = object().child(0).find<Image>();
}

void JoystickHandler::OnPointerDown(Vec2 point) {
    OnDrag(point);
    if (getAlpha() < 1) setAlphaTween(1, kFadeInSeconds);
}

void JoystickHandler::OnDrag(Vec2 point) {
    const UiRect& stick = uiRect();
    const Vec2 bias{stick.pivot().x == 1 ? 1.0f : -1.0f, stick.pivot().y == 1 ? 1.0f : -1.0f};
    const Vec2 pull = stick.screenToLocal(point).value_or(Vec2::zero()) * 2 + bias;

    if (pull.length() > kDeadZone) {
        stickDirection = pull.normalized();
        const float travel = clamp01(pull.length() / stick.width()) * kKnobTravel;
        _joystickInnerCircle->uiRect().setAnchoredPosition(stickDirection * stick.size() * travel);
    } else {
        // The knob stays where it was.
        stickDirection = Vec2::zero();
    }
    if (getAlpha() == 0) setAlphaTween(1, kFadeInSeconds);
}

void JoystickHandler::OnPointerUp() {
    stickDirection = {};
    _joystickInnerCircle->uiRect().setAnchoredPosition({});
    if (getAlpha() > 0 && GameData::Instance()->tutorialFirstGameplayCompleted()) setAlphaTween(0, kFadeOutSeconds);
}

void JoystickHandler::setAlpha(float alpha) {
    _joystickImage->setAlpha(alpha);
    _joystickInnerCircle->setAlpha(alpha);
}

float JoystickHandler::getAlpha() const { return _joystickImage->alpha(); }

void JoystickHandler::setAlphaTween(float alpha, float seconds) {
    _joystickImage->setAlpha(std::min(getAlpha() + kFaintestAlpha, 1.0f));
    tween(this).stop();
    tween(this).value(getAlpha(), alpha, {this, &JoystickHandler::setAlpha}).seconds(seconds);
}

}  // namespace corvane
