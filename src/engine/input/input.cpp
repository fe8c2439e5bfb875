/*
 * Queues input as it arrives and turns it into a state that holds still for a frame. The
 * `InputFeed` functions append changes to `waiting`; in the input phase `InputState::refresh`
 * clears what belonged to the last frame, applies the queue and raises the events, and the `Input`
 * functions read the result. A change that would hide an earlier one stays at the front of the
 * queue and holds back all behind it, so the order is kept. The gyroscope's rate goes round the
 * queue.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <variant>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/engine.h"

namespace corvane {
namespace {

constexpr float kPinchPixelsPerNotch = 12;

struct FingerChange {
    TouchPhase phase;
    int id;
    Vec2 position;
};
struct KeyChange {
    Key key;
    bool isDown;
};
struct WheelTurn {
    float notches;
};
struct FocusChange {
    bool hasFocus;
};
struct PauseChange {
    bool isPaused;
};
using Change = std::variant<FingerChange, KeyChange, std::string, WheelTurn, FocusChange, PauseChange>;
using KeySet = std::bitset<kKeyCount>;

// A key's enum value is its index in every `KeySet`.
std::size_t bit(Key key) { return static_cast<std::size_t>(key); }

// Samples the device: `deviceRate` is the latest rate fed in, `reading` the one shown to the game.
// Nothing is sampled until `interval` is set.
struct Gyroscope {
    void refresh() {
        if (!interval || Time::realNow() < nextReading) return;
        reading = deviceRate;
        // Counted from now and not from the time that was due, so a slow frame is not followed by
        // a burst of readings. With an interval of 0.1, a reading at 2.0 lasts until 2.1.
        nextReading = Time::realNow() + *interval;
    }

    std::optional<float> interval;
    float nextReading = 0;
    Vec3 deviceRate;
    Vec3 reading;
};

/// What lasts for one frame only.
struct FrameInput {
    KeySet pressed;
    KeySet repeated;
    KeySet released;
    std::string text;
    float wheel = 0;
    bool isBackTaken = false;
};

struct InputState {
    InputState() {
        // The callback looks the state up afresh each time instead of holding on to `this`.
        Engine::onPhase(Phase::Input, [] { runState<InputState>().refresh(); });
    }

    void refresh() {
        frame = {};
        // Lifted fingers have been seen for their one frame by now. They go before the queue is
        // applied, which frees their ids and places for fingers that wait to land.
        std::erase_if(touches, [](const Touch& touch) { return touch.isLifted(); });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = {};
        }
        applyWaiting();
        keysRead();
        // Takes in what the listeners of `keysRead` have just fed.
        applyWaiting();
        gyroscope.refresh();
        refreshed();
    }

    // Stops at the first change that is refused; it stays in front and is tried again in the next
    // frame. A finger's landing and lift fed together thus show as `Began` now and `Ended` one
    // frame later.
    void applyWaiting() {
        const auto applies = [this](const auto& change) { return apply(change); };
        while (!waiting.empty() && std::visit(applies, waiting.front())) waiting.pop_front();
    }

    // The pointer leads into the `touches` vector, so it holds only until a finger is added or
    // removed.
    Touch* find(int id) {
        const auto found = std::ranges::find(touches, id, &Touch::id);
        return found == touches.end() ? nullptr : &*found;
    }

    bool hasRoomForFinger() const {
        const auto down = std::ranges::count(touches, false, &Touch::isLifted);
        return down < (isMultiTouch ? Input::kMaxTouches : 1);
    }

    // Each `apply` answers false for a change that has to wait for the next frame.

    bool apply(const FingerChange& change) {
        Touch* touch = find(change.id);
        // A finger that has just begun must be seen so for a whole frame, and a lifted one must be
        // gone before its id can land again.
        if (touch && (touch->phase == TouchPhase::Began || touch->isLifted())) return false;
        if (touch) {
            // Several moves in one frame add up: from 10 to 13 to 18 gives a delta of 8. Moves
            // that cancel out leave the finger `Stationary`.
            touch->delta += change.position - touch->position;
            touch->position = change.position;
            touch->phase = touch->delta == Vec2::zero() ? TouchPhase::Stationary : TouchPhase::Moved;
            if (change.phase == TouchPhase::Ended) touch->phase = TouchPhase::Ended;
        } else if (change.phase == TouchPhase::Began && hasRoomForFinger()) {
            // `hasRoomForFinger` leaves out lifted fingers, but they still take up an entry. With
            // four down and one just lifted, the new finger waits until `refresh` has dropped the
            // old one.
            if (touches.size() == Input::kMaxTouches) return false;
            touches.push_back({.id = change.id, .position = change.position, .startPosition = change.position});
        }
        // Reached for ignored fingers as well, so the pointer follows a mouse whose button is up.
        pointer = change.position;
        return true;
    }

    bool apply(const KeyChange& change) {
        const std::size_t key = bit(change.key);
        // One press or release of a key per frame: down, up and down again, fed together, spread
        // over three frames. Repeats do not block, so several of them in a frame count as one.
        if (frame.pressed[key] || frame.released[key]) return false;
        if (change.isDown) {
            (held[key] ? frame.repeated : frame.pressed).set(key);
        } else if (held[key]) {
            frame.released.set(key);
        }
        // A release of a key that was not held leaves no trace in `released`.
        held[key] = change.isDown;
        return true;
    }

    bool apply(const std::string& text) {
        frame.text += text;
        return true;
    }

    bool apply(WheelTurn turn) {
        frame.wheel += turn.notches;
        return true;
    }

    bool apply(FocusChange change) {
        if (change.hasFocus == hasFocus) return true;
        if (!change.hasFocus) {
            // A finger that landed in this frame has to be seen as `Began` before it can be
            // cancelled, so the loss of focus waits.
            if (std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) return false;
            for (Touch& touch : touches) {
                if (!touch.isLifted()) touch.phase = TouchPhase::Cancelled;
            }
            // Empties `held` and adds its keys to those already released in this frame.
            frame.released |= std::exchange(held, {});
        }
        hasFocus = change.hasFocus;
        Engine::notifyFocus(hasFocus);
        return true;
    }

    bool apply(PauseChange change) {
        // Told only when the value changes, so a repeated notice goes no further.
        if (std::exchange(isPaused, change.isPaused) != change.isPaused) Engine::notifyPause(isPaused);
        return true;
    }

    std::deque<Change> waiting;
    std::vector<Touch> touches;
    Vec2 pointer;
    KeySet held;
    FrameInput frame;
    Gyroscope gyroscope;
    Event<> keysRead;
    Event<> refreshed;
    bool isMultiTouch = true;
    bool hasFocus = true;
    bool isPaused = false;
};

InputState& state() { return runState<InputState>(); }
void feed(Change change) { state().waiting.push_back(std::move(change)); }

}  // namespace

std::span<const Touch> Input::touches() { return state().touches; }
const Touch* Input::findTouch(int id) { return state().find(id); }
Vec2 Input::pointerPosition() { return state().pointer; }

float Input::pinch() {
    float spread = wheel() * kPinchPixelsPerNotch;
    if (const auto fingers = touches(); fingers.size() == 2) {
        const Vec2 between = fingers[1].position - fingers[0].position;
        // Taking off both deltas gives the gap of the last frame. Fingers that went from 10 and 90
        // to 0 and 100 have a gap of 100 now and 80 before, so they spread by 20.
        spread += between.length() - (between - fingers[1].delta + fingers[0].delta).length();
    }
    return spread;
}

float Input::wheel() { return state().frame.wheel; }

void Input::setMultiTouch(bool enabled) { state().isMultiTouch = enabled; }
bool Input::isMultiTouch() { return state().isMultiTouch; }

bool Input::isHeld(Key key) { return state().held[bit(key)]; }

bool Input::wasPressed(Key key, bool orRepeated) {
    const FrameInput& frame = state().frame;
    return frame.pressed[bit(key)] || (orRepeated && frame.repeated[bit(key)]);
}

bool Input::wasReleased(Key key) { return state().frame.released[bit(key)]; }
// The flag is set only once the press is confirmed, and it clears with the rest of `frame`.
bool Input::takeBackPress() { return wasPressed(Key::Escape) && !std::exchange(state().frame.isBackTaken, true); }
const std::string& Input::typedText() { return state().frame.text; }

Vec3 Input::rotationRate() { return state().gyroscope.reading; }
// A new interval counts from the next reading on; one that is already scheduled keeps its time.
void Input::enableGyroscope(float updateInterval) { state().gyroscope.interval = updateInterval; }

bool Input::hasFocus() { return state().hasFocus; }
Event<>& Input::refreshed() { return state().refreshed; }

Event<>& InputFeed::keysRead() { return state().keysRead; }

void InputFeed::fingerDown(int id, Vec2 position) { feed(FingerChange{TouchPhase::Began, id, position}); }
void InputFeed::fingerMove(int id, Vec2 position) { feed(FingerChange{TouchPhase::Moved, id, position}); }
void InputFeed::fingerUp(int id, Vec2 position) { feed(FingerChange{TouchPhase::Ended, id, position}); }
void InputFeed::keyDown(Key key) { feed(KeyChange{key, true}); }
void InputFeed::keyUp(Key key) { feed(KeyChange{key, false}); }
void InputFeed::text(std::string_view utf8) { feed(std::string(utf8)); }
void InputFeed::wheel(float notches) { feed(WheelTurn{notches}); }
// Overwrites the last rate at once instead of queueing, since only the newest matters when
// `Gyroscope::refresh` samples it.
void InputFeed::rotationRate(Vec3 radiansPerSecond) { state().gyroscope.deviceRate = radiansPerSecond; }
void InputFeed::focus(bool focused) { feed(FocusChange{focused}); }
void InputFeed::pause(bool paused) { feed(PauseChange{paused}); }

std::optional<Key> keyNamed(std::string_view name) {
    for (const Key key : enumValues<Key>()) {
        const std::string own = enumName(key);
        // "w" matches `W` by the first test, and "1" matches `Digit1` by the second. A name that
        // fits no key gives none.
        if (equalsIgnoringCase(own, name) || own == "Digit" + std::string(name)) return key;
    }
    return std::nullopt;
}

}  // namespace corvane
