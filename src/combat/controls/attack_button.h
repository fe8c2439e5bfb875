#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace corvane {

class AttackHandler;
class Button;

/// The fire button. While it is held the hero picks the closest target, or else shoots straight ahead.
class AttackButton : public Component, public PressHandler {
public:
    static void describe(Type<AttackButton>& type);

    /// Held and interactable.
    bool isPressed() const;
    /// One for each frame that it has been pressed.
    int getClickCount() const { return _clickCount; }

    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override { _attackPressed = false; }

private:
    void onCreate() override;
    void onDisable() override { _attackPressed = false; }
    void onUpdate() override;

    Ref<Button> _button;
    Ref<AttackHandler> _attackHandler;
    bool _attackPressed = false;
    int _clickCount = 0;
};

}  // namespace corvane
