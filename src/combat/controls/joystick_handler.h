#pragma once

#include "engine/ui/ui_rect.h"

namespace corvane {

class Image;

/// The floating stick: an image whose first child is the knob. `JoystickPlacer` hands it screen points.
class JoystickHandler : public UiComponent {
public:
    static void describe(Type<JoystickHandler>& type);

    void OnPointerDown(Vec2 point);
    void OnDrag(Vec2 point);
    void OnPointerUp();

    void setAlpha(float alpha);
    float getAlpha() const;
    void setAlphaTween(float alpha, float seconds);

    /// Of length 1, or zero: the stick gives a direction, never a speed.
    Vec2 stickDirection;

private:
    void onCreate() override;
    void onDisable() override { stickDirection = {}; }

    Ref<Image> _joystickImage;
    Ref<Image> _joystickInnerCircle;
};

}  // namespace corvane
