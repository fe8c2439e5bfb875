#pragma once

#include "engine/ui/button.h"

namespace corvane {

/// A value that the player drags from left to right.
class Slider : public Control, public DragHandler {
public:
    static void describe(Type<Slider>& type);

    float value() const { return _value; }
    /// Keeps it in range, and raises `onChanged` if that is a change.
    void setValue(float newValue);
    void setValueSilently(float newValue);

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override { moveTo(event.position); }

    BoundEvent<float> onChanged;
    /// The finger has let go.
    BoundEvent<> onRelease;

private:
    void onEnable() override { setValueSilently(_value); }
    void moveTo(Vec2 pixel);

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    /// The slider sets the horizontal anchors of both. The handle's parent is the length that the finger travels.
    Ref<UiRect> _fill;
    Ref<UiRect> _handle;
};

}  // namespace corvane
