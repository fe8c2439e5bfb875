/*
 * Turns finger positions into a value, and the value into anchors. A press or drag goes through
 * moveTo() and setValue() to setValueSilently(), the one place here that stores the value and sets
 * the anchors. Enabling the slider repeats that last step, so the fill and handle match the stored
 * value.
 */
#include "engine/ui/slider.h"

#include "engine/scene/describe.h"

namespace corvane {

void Slider::describe(Type<Slider>& type) {
    type.base<Control>();
    DESCRIBE_FIELDS(type, _value, _min, _max, _wholeNumbers, _fill, _handle, onChanged, onRelease);
    DESCRIBE_METHODS(type, setValue);
}

void Slider::setValue(float newValue) {
    const float before = _value;
    setValueSilently(newValue);
    // Compared after rounding and clamping, so a drag past an end raises nothing.
    if (_value != before) onChanged(_value);
}

void Slider::setValueSilently(float newValue) {
    // Clamping comes last, so the result is in range even if an end is not whole: with a maximum
    // of 2.5, 2.7 becomes 3 and then 2.5.
    _value = clamp(_wholeNumbers ? roundHalfEven(newValue) : newValue, _min, _max);
    const float share = inverseLerp(_min, _max, _value);
    if (_fill) _fill->setAnchors(_fill->anchorMin().withX(0), _fill->anchorMax().withX(share));
    if (_handle) _handle->setAnchors(_handle->anchorMin().withX(share), _handle->anchorMax().withX(share));
}

void Slider::onPointerDown(const PointerEvent& event) {
    Control::onPointerDown(event);
    moveTo(event.position);
}

void Slider::onPointerUp(const PointerEvent& event) {
    Control::onPointerUp(event);
    if (isUsable()) onRelease();
}

void Slider::moveTo(Vec2 pixel) {
    const Ref<UiRect> handleArea = _handle ? _handle->parentRect() : nullptr;
    const UiRect& track = handleArea ? *handleArea : uiRect();
    const std::optional<Vec2> point = track.screenToLocal(pixel);
    if (point && isUsable()) setValue(lerp(_min, _max, inverseLerp(track.rect().x, track.rect().xMax(), point->x)));
}

}  // namespace corvane
