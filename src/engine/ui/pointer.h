#pragma once

#include "engine/core/ref.h"
#include "engine/core/vector.h"

// Components implement these to hear of fingers. An event goes to the topmost graphic under the finger, and from there
// up to the first object that has an enabled component of the right kind.

namespace corvane {

/// Positions are screen pixels from the bottom left corner.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
    Vec2 pressPosition;
};

class PressHandler {
public:
    virtual void onPointerDown(const PointerEvent&) {}
    /// Follows every press: when the finger lifts, wherever it is, or when another object takes over its drag.
    virtual void onPointerUp(const PointerEvent&) {}
    /// The finger has lifted over the object that it pressed.
    virtual void onPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// The finger has moved further than `Ui::dragThreshold`. A first `onDrag` follows at once.
    virtual void onDragBegin(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onDragEnd(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// Positive when the wheel turns away from the player.
    virtual void onWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

/// For an object with a collider, or above one: a finger that no UI took has tapped it, as the main camera sees it.
class ColliderTapHandler {
public:
    virtual void onColliderTap(const PointerEvent&) = 0;

protected:
    ~ColliderTapHandler() = default;
};

}  // namespace corvane
