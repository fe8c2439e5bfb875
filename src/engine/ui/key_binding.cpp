#include "engine/ui/key_binding.h"

#include <bitset>

#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"

namespace corvane {
namespace {

struct Keyboard {
    std::bitset<kKeyCount> reserved;
    /// Far above the ids of real fingers.
    int nextFinger = 1000;
};

/// A key that went down and up within one frame counts too.
bool isAnyDown(const std::vector<Key>& keys) {
    return std::ranges::any_of(keys, [](Key key) {
        return (Input::isHeld(key) || Input::wasPressed(key)) &&
               !runState<Keyboard>().reserved[static_cast<std::size_t>(key)];
    });
}

float axisOf(bool negative, bool positive) { return static_cast<float>(positive) - static_cast<float>(negative); }

}  // namespace

void KeyBinding::describe(Type<KeyBinding>& type) {
    DESCRIBE_FIELDS(type, press, up, down, left, right, reach, notWhile);
}

void KeyBinding::reserve(Key key) { runState<Keyboard>().reserved.set(static_cast<std::size_t>(key)); }

void KeyBinding::onEnable() { InputFeed::keysRead().add(this, &KeyBinding::followKeys); }

void KeyBinding::onDisable() {
    InputFeed::keysRead().removeOwnedBy(*this);
    lift();
}

void KeyBinding::followKeys() {
    const Vec2 direction{axisOf(isAnyDown(left), isAnyDown(right)), axisOf(isAnyDown(down), isAnyDown(up))};
    if ((direction == Vec2{} && !isAnyDown(press)) || InputField::focused() || !Ui::areEventsEnabled() ||
        (notWhile && notWhile->isActive()))
        return lift();

    const Ref<Canvas> canvas = Canvas::rootOf(object());
    const std::optional<Vec2> centre = Ui::screenCentreOf(object());
    // A finger that is covered lifts, and lands afresh once the popup or the pause screen has gone.
    if (!canvas || !centre || !isUncovered(*centre)) return lift();

    if (!finger) {
        finger = runState<Keyboard>().nextFinger++;
        fingerPosition = *centre;
        InputFeed::fingerDown(*finger, fingerPosition);
        return;
    }
    // The finger was refused, as a sixth one is, or cancelled: it tries again.
    if (const Touch* touch = Input::findTouch(*finger); !touch || touch->isLifted()) return lift();

    const Vec2 wanted = *centre + direction.normalized() * (reach * canvas->scaleFactor());
    if (std::exchange(fingerPosition, wanted) != wanted) InputFeed::fingerMove(*finger, wanted);
}

bool KeyBinding::isUncovered(Vec2 pixel) const {
    if (!Rect::fromMinMax({}, Screen::size()).contains(pixel)) return false;
    const Ref<SceneObject> top = Ui::objectAt(pixel);
    return !top || top->isInside(object()) || object().isInside(*top);
}

void KeyBinding::lift() {
    if (finger) InputFeed::fingerUp(*finger, fingerPosition);
    finger.reset();
}

}  // namespace corvane
