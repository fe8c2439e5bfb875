#pragma once

#include <optional>

#include "engine/ui/ui_rect.h"

namespace corvane {

class JoystickHandler;

/// Moves the stick below it to a finger that lands in the lower left of the screen, and feeds it that finger.
class JoystickPlacer : public UiComponent {
private:
    void onEnable() override;
    void onDisable() override;
    void onAppFocus(bool hasFocus) override;

    void readTouches();
    void followFinger();
    void findFinger();
    void OnPointerDown(Vec2 point);
    bool placeStick(Vec2 point);
    void followScreenSize();
    void release();

    Ref<JoystickHandler> _joystickHandler;
    std::optional<int> _touchId;
    /// Where the held finger placed the stick, as a share of the screen, and the screen's size then.
    std::optional<Vec2> _placedShare;
    Vec2 _placedScreenSize;
};

}  // namespace corvane
