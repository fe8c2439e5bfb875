/*
 * Turns one finger's touch into at most one swipe event. The update keeps the open stroke: a touch
 * that begins records its place and time, and its end hands over to the judging step, which clears
 * the stroke before it decides.
 */
#include "ui/scrolling/swipe_script.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"

namespace corvane {

void SwipeScript::describe(Type<SwipeScript>& type) { DESCRIBE_FIELDS(type, maxSwipeTime, minSwipeDist); }

void SwipeScript::onUpdate() {
    const auto& touches = Input::touches();
    // A second finger drops the stroke, and lifting it again does not resume the stroke: a new
    // touch has to begin.
    if (touches.size() != 1) return stroke.reset();
    const Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Began) stroke = Stroke{touch.position, Time::now()};
    if (touch.phase == TouchPhase::Cancelled) stroke.reset();
    if (touch.phase == TouchPhase::Ended && stroke) finishStroke(touch.position);
}

void SwipeScript::finishStroke(Vec2 end) {
    const Vec2 move = end - stroke->from;
    const bool wasQuick = Time::now() - stroke->startTime < maxSwipeTime;
    stroke.reset();
    if (!wasQuick || move.length() <= minSwipeDist) return;
    // A tie counts as vertical: a move of (60, 60) gives Up.
    if (std::abs(move.x) > std::abs(move.y)) {
        Swiped(move.x > 0 ? SwipeDirection::Right : SwipeDirection::Left);
    } else {
        Swiped(move.y > 0 ? SwipeDirection::Up : SwipeDirection::Down);
    }
}

}  // namespace corvane
