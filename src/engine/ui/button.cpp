/*
 * Works out whether a control can be used and how it looks, and turns clicks into events. Buttons
 * and toggles check `isUsable` before they act on a click, while `shade` and `sinkDepth` are
 * computed anew at each call from the own switch, the groups above and the fingers held down.
 */
#include "engine/ui/button.h"

#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"

namespace corvane {
namespace {

constexpr Color kHeldShade{0.85f, 0.85f, 0.85f, 1};

}  // namespace

void Control::describe(Type<Control>& type) {
    DESCRIBE_FIELDS(type, _interactable, _sink, _lockedShade);
    DESCRIBE_METHODS(type, setInteractable);
}

bool Control::isInteractable() const {
    // Starts at the control's own object, so a group beside it counts too. Disabled groups are
    // passed over.
    for (const SceneObject* next = &object(); next && _interactable; next = next->parent().get()) {
        const Ref<CanvasGroup> group = next->find<CanvasGroup>();
        if (group && group->isEnabled() && !group->interactable) return false;
    }
    return _interactable;
}

// A group that locks a whole panel while it fades should not dim its buttons, so only the own switch counts here.
Color Control::shade() const { return !_interactable ? _lockedShade : sinkDepth() > 0 ? kHeldShade : Color::white(); }

float Control::sinkDepth() const { return isHeld() && isInteractable() ? _sink : 0; }

void Button::describe(Type<Button>& type) {
    type.base<Control>();
    DESCRIBE_FIELDS(type, onClick);
    DESCRIBE_METHODS(type, click);
}

void Button::click() {
    if (isUsable()) onClick();
}

void Toggle::describe(Type<Toggle>& type) {
    type.base<Control>();
    DESCRIBE_FIELDS(type, _isOn, _whenOn, _whenOff, onChanged);
    DESCRIBE_METHODS(type, setOn);
}

void Toggle::setOn(bool on) {
    if (on == _isOn) return;
    // The state and both objects change before the event, so a receiver that asks `isOn` gets the
    // new answer.
    setOnSilently(on);
    onChanged(on);
}

void Toggle::setOnSilently(bool on) {
    _isOn = on;
    // Either object may be left unset.
    if (_whenOn) _whenOn->setActive(on);
    if (_whenOff) _whenOff->setActive(!on);
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (isUsable()) setOn(!_isOn);
}

}  // namespace corvane
