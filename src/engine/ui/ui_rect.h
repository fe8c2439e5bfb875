#pragma once

#include <array>
#include <optional>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_targets.h"

namespace corvane {

/// The rectangle of a UI object, in canvas units with y up. Its pivot is at the object's position. Its anchors are two
/// points of the parent's rectangle, from (0, 0) to (1, 1): it moves with them, and stretches when they are apart.
/// Every change takes effect at once, down the tree; only layouts wait for `Ui::settleLayout`.
class UiRect : public Component, public Anchored, public TreeListener {
public:
    static void describe(Type<UiRect>& type);

    /// In the object's own space, around the pivot.
    Rect rect() const;
    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    void setSize(Vec2 newSize);
    void setWidth(float newWidth) { setSize(size().withX(newWidth)); }
    void setHeight(float newHeight) { setSize(size().withY(newHeight)); }

    /// How much larger it is than the space between its anchors: its size, unless it stretches.
    Vec2 sizeDelta() const { return _sizeDelta; }
    void setSizeDelta(Vec2 delta);

    /// From the anchors to the pivot. Moving the object changes it too.
    Vec2 anchoredPosition() const override { return object().localPosition().xy() - _anchorPoint; }
    void setAnchoredPosition(Vec2 position) override;

    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Vec2 pivot() const { return _pivot; }
    /// These keep the anchored position and the size delta.
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 newPivot);
    /// Takes over the anchors, pivot, anchored position and size delta.
    void copyPlacement(const UiRect& other);

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> worldCorners() const;
    /// A screen pixel in the object's own space; none outside a canvas.
    std::optional<Vec2> screenToLocal(Vec2 pixel) const;
    /// Whatever its depth.
    bool containsWorldPoint(Vec3 point) const;

    Ref<UiRect> parentRect() const;

    /// Has the layouts on this object and its parent run again. The engine's own components call it when needed.
    void invalidateLayout();

private:
    friend class LayoutQueue;

    void onCreate() override { follow(); }
    void onEnable() override { invalidateLayout(); }
    void onDisable() override { invalidateLayout(); }
    void onReparented(SceneObject* oldParent, Keep keep) override;
    void onReordered() override { invalidateLayout(); }

    Vec2 currentAnchorPoint() const;
    /// Moves with the anchors, and has the children follow if the rectangle has changed.
    void follow();

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100, 100};
    /// Where the anchors were in the parent's space when the object last followed them.
    Vec2 _anchorPoint;
    std::optional<Rect> _followedRect;
    bool _awaitsLayout = false;
};

/// A component that needs its object to have a rectangle.
class UiComponent : public Component {
public:
    /// Adds one if the object has none.
    UiRect& uiRect() const;

protected:
    void onCreate() override { uiRect(); }

private:
    mutable Ref<UiRect> _rect;
};

}  // namespace corvane
