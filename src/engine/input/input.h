#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/vector.h"
#include "engine/input/key.h"

namespace corvane {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger on the screen. Positions are in pixels from the bottom left corner.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;  ///< Movement since the last frame.
    Vec2 startPosition;

    /// True in the finger's last frame.
    bool isLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// What the player does in this frame. It changes only in the frame's input phase, from what `InputFeed` was given.
/// The mouse is a finger like any other, so code that reads touches needs no second path for it.
class Input {
public:
    static constexpr int kMaxTouches = 5;
    /// The finger that the mouse's left button is. Other made-up fingers pick ids of their own.
    static constexpr int kMouseFinger = 0;

    /// Oldest first. Every finger is seen for one frame as `Began` and for a later one as lifted, however quick the
    /// tap.
    static std::span<const Touch> touches();
    static const Touch* findTouch(int id);
    /// Where the mouse or the last finger is or was, pressed or not.
    static Vec2 pointerPosition();

    /// By how many pixels two fingers spread in this frame. Turning the wheel away from the player spreads too.
    static float pinch();
    /// Notches that the wheel turned in this frame, positive away from the player.
    static float wheel();

    /// While off, a finger that lands beside another is ignored until it lifts.
    static void setMultiTouch(bool enabled);
    static bool isMultiTouch();

    static bool isHeld(Key key);
    /// Also true for each repeat of a held key when `orRepeated` is set, as text editing wants.
    static bool wasPressed(Key key, bool orRepeated = false);
    static bool wasReleased(Key key);
    /// True for the first caller in a frame in which the back key went down, so that one press closes one thing.
    static bool takeBackPress();
    /// UTF-8 text typed in this frame.
    static const std::string& typedText();

    /// Radians per second about each axis; zero while the gyroscope is off or the device has none.
    static Vec3 rotationRate();
    /// The rate is refreshed once per `updateInterval` seconds of real time.
    static void enableGyroscope(float updateInterval);

    static bool hasFocus();
    /// Raised every frame once the state above is new, before the UI's events and any update.
    static Event<>& refreshed();
};

/// Where the window, play scripts and key bindings put input. It takes effect, in order, in the next input phase;
/// what would hide an earlier change of the same frame (the lift of a finger that has just landed) waits a frame.
class InputFeed {
public:
    static void fingerDown(int id, Vec2 position);
    /// For a finger that is not down, this only moves the pointer position.
    static void fingerMove(int id, Vec2 position);
    static void fingerUp(int id, Vec2 position);
    /// For a key that is already held, this is a repeat.
    static void keyDown(Key key);
    static void keyUp(Key key);
    static void text(std::string_view utf8);
    static void wheel(float notches);
    static void rotationRate(Vec3 radiansPerSecond);
    /// These two reach components as `onAppFocus` and `onAppPause`. Losing the focus cancels all fingers and releases
    /// all keys.
    static void focus(bool focused);
    static void pause(bool paused);

    /// Raised in the input phase once the frame's keys are known. What is fed from it still counts for this frame.
    static Event<>& keysRead();
};

/// Reads "escape", "Space", "w" or "1", in any case.
std::optional<Key> keyNamed(std::string_view name);

}  // namespace corvane
