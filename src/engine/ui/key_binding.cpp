#include "engine/ui/key_binding.h"

#include <algorithm>
#include <array>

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

bool isReserved(Key key) { return runState<Keyboard>().reserved[static_cast<std::size_t>(key)]; }

float axisOf(bool negative, bool positive) { return static_cast<float>(positive) - static_cast<float>(negative); }

}  // namespace

void KeyBinding::describe(Type<KeyBinding>& type) {
    DESCRIBE_FIELDS(type, press, up, down, left, right, reach, notWhile);
}

void KeyBinding::reserve(Key key) { runState<Keyboard>().reserved.set(static_cast<std::size_t>(key)); }

void KeyBinding::onEnable() { InputFeed::keysRead().add(this, &KeyBinding::followKeys); }

void KeyBinding::onDisable() {
    InputFeed::keysRead().removeOwnedBy(*this);
    taken.reset();
    lift();
}

void KeyBinding::followKeys() {
    // Out of sight it lets go of its keys, so that one held as it comes into sight presses nothing until it goes down
    // again. While none of its keys is down, which is most of the time, the look at the screen is skipped.
    if (!isAnyKeyDown() || !isInSight()) {
        taken.reset();
        return lift();
    }
    takeKeys();
    const Vec2 direction{axisOf(isTaken(left), isTaken(right)), axisOf(isTaken(down), isTaken(up))};
    if (direction == Vec2{} && !isTaken(press)) return lift();

    const Vec2 centre = *Ui::screenCentreOf(object());
    // A window resized under held direction keys changes the canvas under their finger, which would go on pulling what
    // it landed on from where that lay in the old one, askew: it lands again. A key that only presses is left alone,
    // as a lift would click.
    if (finger && direction != Vec2{} && Screen::size() != landedOn) lift();
    if (!finger) {
        finger = runState<Keyboard>().nextFinger++;
        fingerPosition = centre;
        landedOn = Screen::size();
        InputFeed::fingerDown(*finger, fingerPosition);
        return;
    }
    // The finger was refused, as a sixth one is, or cancelled: it tries again.
    if (const Touch* touch = Input::findTouch(*finger); !touch || touch->isLifted()) return lift();

    const Vec2 wanted = centre + direction.normalized() * (reach * Canvas::rootOf(object())->scaleFactor());
    if (std::exchange(fingerPosition, wanted) != wanted) InputFeed::fingerMove(*finger, wanted);
}

void KeyBinding::takeKeys() {
    for (const std::vector<Key>* keys : std::array{&press, &up, &down, &left, &right}) {
        for (const Key key : *keys) {
            const auto bit = static_cast<std::size_t>(key);
            // A repeat is not a press.
            if (Input::wasPressed(key) && !isReserved(key)) {
                taken.set(bit);
            } else if (!Input::isHeld(key)) {
                taken.reset(bit);
            }
        }
    }
}

bool KeyBinding::isTaken(const std::vector<Key>& keys) const {
    return std::ranges::any_of(keys, [this](Key key) { return taken[static_cast<std::size_t>(key)]; });
}

bool KeyBinding::isAnyKeyDown() const {
    const auto isDown = [](Key key) { return Input::isHeld(key) && !isReserved(key); };
    return std::ranges::any_of(std::array{&press, &up, &down, &left, &right},
                               [&](const std::vector<Key>* keys) { return std::ranges::any_of(*keys, isDown); });
}

bool KeyBinding::isInSight() const {
    if (InputField::focused() || !Ui::areEventsEnabled() || !Canvas::rootOf(object())) return false;
    if (notWhile && notWhile->isActive()) return false;
    // Covered by a popup or the pause screen, it is out of sight too.
    const std::optional<Vec2> centre = Ui::screenCentreOf(object());
    return centre && isUncovered(*centre);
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
