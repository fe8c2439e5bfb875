/*
 * Delays a button's click so that its press animation can play first. A click starts a routine on
 * real time, and the routine calls `click()` once the delay is over; disabling the button cancels
 * it.
 */
#include "ui/buttons/delayed_button.h"

#include "engine/core/run_state.h"
#include "engine/scene/describe.h"
#include "shell/audio/sound_triggers.h"
#include "ui/motion/button_tween.h"

namespace corvane {
namespace {

/// A press that has not arrived after this many times its delay is dropped.
constexpr float kOverdueFactor = 5;

struct DelayedPresses {
    bool isPressed = false;
};

// One flag shared by all delayed buttons in the run, not one for each.
bool& isPressed() { return runState<DelayedPresses>().isPressed; }

}  // namespace

void DelayedButton::describe(Type<DelayedButton>& type) {
    type.base<Button>();
    DESCRIBE_FIELDS(type, pressDelay);
}

void DelayedButton::onStart() {
    // A `ButtonTween` beside the button overrides the described delay: a `tweenTime` of 0.1 and a
    // `tweenWait` of 1.2 give 0.24 seconds.
    if (const Ref<ButtonTween> press = find<ButtonTween>()) pressDelay = press->tweenTime * 2 * press->tweenWait;
}

void DelayedButton::onPointerClick(const PointerEvent&) {
    if (pendingPress && isPressed()) return;
    clickTime = Time::realNow();
    pendingPress = start(pressAfterDelay());
    if (!isInteractable()) return;
    if (const Ref<ButtonSound> sound = find<ButtonSound>()) sound->playSound();
    if (const Ref<ButtonTween> press = find<ButtonTween>()) press->tweenButton();
}

Routine DelayedButton::pressAfterDelay() {
    isPressed() = true;
    co_await realSeconds(pressDelay);
    // Let go of the handle before `click()`: if the click disables this button, `onDisable` must
    // not stop the routine that is still running.
    pendingPress = {};
    click();
    isPressed() = false;
}

void DelayedButton::onUpdate() {
    if (pendingPress && Time::realNow() - clickTime > kOverdueFactor * pressDelay) pendingPress.stop();
}

void DelayedButton::onDisable() {
    Button::onDisable();
    pendingPress.stop();
    isPressed() = false;
}

}  // namespace corvane
