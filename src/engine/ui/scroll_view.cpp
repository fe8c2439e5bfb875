/*
 * Moves a content rectangle behind a viewport, measuring both in the viewport's space. Drags, the
 * wheel and the glide each work out a shift and use `overshoot` to see how far it would carry the
 * content beyond its ends. `onLateUpdate` does the work of each frame: it tracks the speed while a
 * finger holds the content and lets it glide or spring back otherwise, then places the thumb and
 * reports movement.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/describe.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui.h"

namespace corvane {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.1f;
constexpr float kSlowestGlide = 4;
constexpr float kSpringSeconds = 0.1f;
/// How quickly the glide's speed follows the finger's, per second.
constexpr float kSpeedTracking = 15;
constexpr float kWheelStep = 120;
/// How far content follows a finger beyond its end, at first and at most (of the viewport).
constexpr float kStretchRate = 0.5f;
constexpr float kLongestStretch = 0.4f;
constexpr float kRestTolerance = 0.05f;

float stretched(float pull, float viewLength) {
    const float limit = std::max(1.f, viewLength * kLongestStretch);
    // Starts at the stretch rate and nears the limit without reaching it. In a view of 500 the
    // limit is 200, and a pull of 400 gives 100. The sign of the pull is kept.
    return pull * kStretchRate * limit / (std::abs(pull) * kStretchRate + limit);
}

}  // namespace

void ScrollView::describe(Type<ScrollView>& type) {
    DESCRIBE_FIELDS(type, content, viewport, horizontal, vertical, inertia, elastic, _thumb, onScrolled);
    DESCRIBE_METHODS(type, setHorizontalPosition, setVerticalPosition, stop);
}

/// In the viewport's space. Content smaller than the viewport counts as filling it, from its pivot.
Rect ScrollView::contentArea() const {
    const Rect own = content->rect();
    const auto inWindow = [&](Vec2 corner) {
        Vec3 point = Vec3::fromXY(corner);
        const SceneObject* space = &content->object();
        // Going up pose by pose, and not through the world, also works while a popup is scaled to nothing.
        for (; space && space != &window().object(); space = space->parent().get()) {
            point = space->localPosition() + point * space->localScale();
        }
        // `space` is null when the content is not below the viewport, and then the way through the
        // world is taken.
        return (space ? point : window().object().toLocal(content->object().toWorld(Vec3::fromXY(corner)))).xy();
    };
    const Rect area = Rect::fromMinMax(inWindow(own.min()), inWindow(own.max()));
    // Content 300 high in a view of 500 with its pivot at the top gets 200 more below it, so it
    // has no range to scroll and rests at its pivot.
    return Alignment{content->pivot()}.place(componentMax(area.size(), window().size()), area);
}

/// How far the content would be beyond its ends after a shift.
Vec2 ScrollView::overshoot(Vec2 shift) const {
    const Rect area = contentArea();
    const Rect view = window().rect();
    // Positive when the lower end has come inside the view, negative for the upper end, so
    // subtracting it puts the content back. The area is at least as large as the view, so the two
    // terms never mix on one axis.
    Vec2 beyond = componentMax(area.min() + shift - view.min(), {}) + componentMin(area.max() + shift - view.max(), {});
    for (const int axis : {0, 1}) {
        if (!scrolls(axis)) beyond[axis] = 0;
    }
    return beyond;
}

void ScrollView::shiftContent(Vec2 shift) {
    if (shift != Vec2{}) content->setAnchoredPosition(content->anchoredPosition() + shift);
}

Vec2 ScrollView::normalizedPosition() const {
    Vec2 position{0, 1};
    if (!content) return position;
    const Rect area = contentArea();
    const Rect view = window().rect();
    for (const int axis : {0, 1}) {
        const float range = area.size()[axis] - view.size()[axis];
        // An axis without room to scroll keeps its default, the left or the top.
        if (range > kRestTolerance) position[axis] = (view.min()[axis] - area.min()[axis]) / range;
    }
    return position;
}

void ScrollView::setPosition(int axis, float position) {
    if (!content) return;
    Ui::settleLayout();
    const Rect area = contentArea();
    const Rect view = window().rect();
    Vec2 shift;
    // Position 0 joins the lower ends and 1 the upper ones: with a view of 0 to 100 and content of
    // 0 to 300, position 1 shifts by -200.
    shift[axis] = (view.min() - (area.size() - view.size()) * position - area.min())[axis];
    shiftContent(shift);
    _velocity[axis] = 0;
}

void ScrollView::onDragBegin(const PointerEvent& event) {
    // Grips where the finger was before this frame's movement, so the `onDrag` that follows
    // applies all of it.
    const std::optional<Vec2> pointer = window().screenToLocal(event.position - event.delta);
    if (!content || !pointer || !isActiveAndEnabled()) return;
    _grip = Grip{event.finger, *pointer, content->anchoredPosition()};
    stop();
}

void ScrollView::onDrag(const PointerEvent& event) {
    const std::optional<Vec2> pointer = window().screenToLocal(event.position);
    if (!content || !pointer || !_grip || _grip->finger != event.finger) return;

    // Worked out from the grip and not added up frame by frame, so content returns exactly when
    // the finger does, even after a stretch.
    Vec2 shift = _grip->contentPosition + (*pointer - _grip->pointer) - content->anchoredPosition();
    const Vec2 beyond = overshoot(shift);
    for (const int axis : {0, 1}) {
        const float allowed = elastic ? stretched(beyond[axis], window().size()[axis]) : 0;
        // Taking off the overshoot stops the content at its end, and the damped stretch is then
        // added.
        shift[axis] = scrolls(axis) ? shift[axis] - beyond[axis] + allowed : 0;
    }
    shiftContent(shift);
}

void ScrollView::onDragEnd(const PointerEvent& event) {
    if (_grip && _grip->finger == event.finger) _grip.reset();
}

void ScrollView::onWheel(float notches) {
    if (!content || _grip) return;
    // Vertical scrolling has priority. Positive notches move the content down, which shows what is
    // above.
    const Vec2 shift = (vertical ? Vec2::down() : horizontal ? Vec2::right() : Vec2{}) * (notches * kWheelStep);
    stop();
    shiftContent(shift - overshoot(shift));
}

void ScrollView::onDisable() {
    _grip.reset();
    stop();
}

void ScrollView::onLateUpdate() {
    // Unscaled time keeps the list moving while game time is slowed. Zero is refused because the
    // speed is divided by it.
    const float seconds = Time::unscaledDelta();
    if (!content || seconds <= 0) return;
    Ui::settleLayout();

    if (!_grip) {
        glide(seconds);
    } else if (inertia) {
        // Blending evens out jerky finger movement: at 60 frames per second the speed goes a
        // quarter of the way each frame.
        _velocity = lerp(_velocity, (content->anchoredPosition() - _lastPosition) / seconds, seconds * kSpeedTracking);
    }
    placeThumb();
    if (std::exchange(_lastPosition, content->anchoredPosition()) != content->anchoredPosition()) {
        onScrolled(normalizedPosition());
    }
}

void ScrollView::glide(float seconds) {
    const Vec2 beyond = overshoot();
    Vec2 shift;
    for (const int axis : {0, 1}) {
        float& speed = _velocity[axis];
        if (elastic && std::abs(beyond[axis]) > kRestTolerance) {
            shift[axis] = smoothDamp(0, -beyond[axis], speed, kSpringSeconds, seconds);
        } else {
            // The power makes the slowing independent of the frame rate: a tenth is left after one
            // second, about a third after half of one.
            speed = std::abs(speed) < kSlowestGlide ? 0 : speed * std::pow(kSpeedLeftAfterASecond, seconds);
            // Once at rest, what little overshoot remains is removed in one step.
            shift[axis] = speed != 0 ? speed * seconds : -beyond[axis];
        }
    }
    shiftContent(elastic ? shift : shift - overshoot(shift));
}

void ScrollView::placeThumb() {
    if (!_thumb) return;
    const int axis = vertical ? 1 : 0;
    const Rect area = contentArea();
    const Rect view = window().rect();
    Vec2 min = _thumb->anchorMin();
    Vec2 max = _thumb->anchorMax();
    // The thumb's anchors are the shown share of the content: content from -100 to 300 in a view
    // of 0 to 100 gives 0.25 to 0.5.
    min[axis] = inverseLerp(area.min()[axis], area.max()[axis], view.min()[axis]);
    max[axis] = inverseLerp(area.min()[axis], area.max()[axis], view.max()[axis]);
    _thumb->setAnchors(min, max);
    _thumb->object().setActive(area.size()[axis] > view.size()[axis] + kRestTolerance);
}

}  // namespace corvane
