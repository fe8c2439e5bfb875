#pragma once

#include <optional>

#include "engine/scene/bound_event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace corvane {

/// Moves its content behind a viewport by drags and the wheel. The content glides on after a drag and springs back
/// from beyond its ends. Another view may forward its drags by calling the three handlers.
class ScrollView : public UiComponent, public DragHandler, public WheelHandler {
public:
    static void describe(Type<ScrollView>& type);

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 normalizedPosition() const;
    /// These settle the layout first, and stop the glide.
    void setHorizontalPosition(float position) { setPosition(0, position); }
    void setVerticalPosition(float position) { setPosition(1, position); }

    /// Canvas units a second.
    Vec2 velocity() const { return _velocity; }
    void stop() { _velocity = {}; }
    bool isDragged() const { return _grip.has_value(); }

    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
    void onWheel(float notches) override;

    Ref<UiRect> content;
    /// This object unless set.
    Ref<UiRect> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    bool elastic = true;
    /// The content has moved, for whatever reason. Gives the normalised position.
    BoundEvent<Vec2> onScrolled;

protected:
    void onDisable() override;
    void onLateUpdate() override;

private:
    struct Grip {
        int finger = 0;
        Vec2 pointer;
        Vec2 contentPosition;
    };

    const UiRect& window() const { return viewport ? *viewport : uiRect(); }
    bool scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Rect contentArea() const;
    Vec2 overshoot(Vec2 shift = {}) const;
    void shiftContent(Vec2 shift);
    void setPosition(int axis, float position);
    void glide(float seconds);
    void placeThumb();

    /// Shows which part is in view, by its anchors.
    Ref<UiRect> _thumb;
    std::optional<Grip> _grip;
    Vec2 _velocity;
    Vec2 _lastPosition;
};

}  // namespace corvane
