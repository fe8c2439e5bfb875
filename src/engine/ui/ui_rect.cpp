/*
 * Works out a rectangle from anchors, pivot and size delta, and keeps the object in place relative
 * to its parent. `_anchorPoint` remembers where the anchors last were, and the anchored position
 * is measured from it. The placement setters store their values and call `follow`, which moves the
 * object and, if its rectangle has changed, queues layouts and descends into the children.
 */
#include "engine/ui/ui_rect.h"

#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_queue.h"

namespace corvane {

void UiRect::describe(Type<UiRect>& type) {
    // The anchor point belongs with the object's position, which a copy takes over too.
    DESCRIBE_FIELDS(type, _anchorMin, _anchorMax, _pivot, _sizeDelta, _anchorPoint);
}

Ref<UiRect> UiRect::parentRect() const {
    const Ref<SceneObject> parent = object().parent();
    return parent ? parent->find<UiRect>() : nullptr;
}

Vec2 UiRect::size() const {
    // Equal anchors leave no share of the parent's size, so the walk up the tree is skipped.
    // Otherwise a parent 200 wide, anchors at 0 and 1 and a delta of -20 give a width of 180.
    const Ref<UiRect> parent = _anchorMin == _anchorMax ? nullptr : parentRect();
    return parent ? _sizeDelta + parent->size() * (_anchorMax - _anchorMin) : _sizeDelta;
}

Rect UiRect::rect() const {
    const Vec2 extent = size();
    return {-extent.x * _pivot.x, -extent.y * _pivot.y, extent.x, extent.y};
}

// What is subtracted is the share that comes from the parent. With 100 units between the anchors,
// asking for 130 stores a delta of 30.
void UiRect::setSize(Vec2 newSize) { setSizeDelta(newSize - (size() - _sizeDelta)); }

void UiRect::setSizeDelta(Vec2 delta) {
    if (delta == _sizeDelta) return;
    _sizeDelta = delta;
    follow();
}

void UiRect::setAnchoredPosition(Vec2 position) {
    object().setLocalPosition(Vec3::fromXY(_anchorPoint + position, object().localPosition().z));
}

void UiRect::setAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    follow();
}

void UiRect::setPivot(Vec2 newPivot) {
    _pivot = newPivot;
    follow();
}

void UiRect::copyPlacement(const UiRect& other) {
    // Pivot and size delta are written directly, so that the one `follow` inside `setAnchors`
    // takes up all the changes together.
    _pivot = other._pivot;
    _sizeDelta = other._sizeDelta;
    setAnchors(other._anchorMin, other._anchorMax);
    setAnchoredPosition(other.anchoredPosition());
}

std::array<Vec3, 4> UiRect::worldCorners() const {
    const Rect area = rect();
    const Mat4& toWorld = object().worldMatrix();
    return {toWorld.point({area.x, area.y, 0}), toWorld.point({area.x, area.yMax(), 0}),
            toWorld.point({area.xMax(), area.yMax(), 0}), toWorld.point({area.xMax(), area.y, 0})};
}

std::optional<Vec2> UiRect::screenToLocal(Vec2 pixel) const {
    const Ref<Canvas> canvas = Canvas::rootOf(object());
    const std::optional<Vec3> point = canvas ? canvas->screenToWorld(pixel) : std::nullopt;
    return point ? std::optional(object().toLocal(*point).xy()) : std::nullopt;
}

bool UiRect::containsWorldPoint(Vec3 point) const {
    const Mat4& toWorld = object().worldMatrix();
    // A matrix with an axis of zero length has no inverse, so the point could not be brought into
    // local space; a rectangle scaled to nothing contains no point.
    const bool isFlattened = toWorld.column(0).lengthSquared() == 0 || toWorld.column(1).lengthSquared() == 0;
    return !isFlattened && rect().contains(object().toLocal(point).xy());
}

void UiRect::invalidateLayout() {
    LayoutQueue::add(object());
    if (const Ref<SceneObject> parent = object().parent()) LayoutQueue::add(*parent);
}

void UiRect::onReparented(SceneObject* oldParent, Keep keep) {
    // The object must stay where it is in the world, so only the reference point is renewed, and
    // `follow` then finds nothing to move. In the other case `follow` carries the old anchored
    // position over to the new parent.
    if (keep == Keep::WorldPose) _anchorPoint = currentAnchorPoint();
    follow();
    invalidateLayout();
    // `invalidateLayout` reaches only the present parent, but the former one has lost a child.
    if (oldParent) LayoutQueue::add(*oldParent);
}

Vec2 UiRect::currentAnchorPoint() const {
    const Ref<UiRect> parent = parentRect();
    if (!parent) return {};
    const Rect area = parent->rect();
    // When the anchors are apart, the pivot picks the point between them. For a parent spanning
    // -100 to 100, anchors at 0 and 1 and a pivot of 0.25 give -100 + 200 * 0.25 = -50.
    return area.min() + area.size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void UiRect::follow() {
    if (const Vec2 point = currentAnchorPoint(); point != _anchorPoint) {
        // Must be read before `_anchorPoint` changes, because the anchored position is computed
        // from it.
        const Vec2 position = anchoredPosition();
        _anchorPoint = point;
        setAnchoredPosition(position);
    }

    const Rect area = rect();
    // Children depend on this rectangle alone, so an equal one ends the descent. On the first call
    // nothing is remembered yet, so the layouts are always queued.
    if (_followedRect == area) return;
    _followedRect = area;
    invalidateLayout();
    for (const SceneObject* child : object().childrenInPlace()) {
        if (const Ref<UiRect> childRect = child->find<UiRect>()) childRect->follow();
    }
}

UiRect& UiComponent::uiRect() const {
    // Found on first use, so a caller need not wait for `onCreate`.
    if (!_rect) _rect = object().findOrAdd<UiRect>();
    return *_rect;
}

}  // namespace corvane
