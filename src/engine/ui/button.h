#pragma once

#include "engine/scene/bound_event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace corvane {

/// Something that the player operates. A disabled one looks as usual and leaves its taps to the objects above it;
/// one that is not interactable is dimmed and swallows them.
class Control : public UiComponent, public PressHandler {
public:
    static void describe(Type<Control>& type);

    /// Also false below a canvas group that is not interactable.
    bool isInteractable() const;
    void setInteractable(bool on) { _interactable = on; }
    bool isHeld() const { return _fingers > 0; }

    /// How it and everything below it is drawn just now. Neither touches the objects' own colours and positions.
    Color shade() const;
    float sinkDepth() const;

    void onPointerDown(const PointerEvent&) override { ++_fingers; }
    void onPointerUp(const PointerEvent&) override { _fingers = std::max(0, _fingers - 1); }

protected:
    void onDisable() override { _fingers = 0; }
    bool isUsable() const { return isActiveAndEnabled() && isInteractable(); }

private:
    bool _interactable = true;
    /// How far it goes down while held. At 0 it does not darken either.
    float _sink = 0;
    Color _lockedShade{0.55f, 0.55f, 0.6f, 1};
    int _fingers = 0;
};

class Button : public Control {
public:
    static void describe(Type<Button>& type);

    /// Raises `onClick`, if the button is active, enabled and interactable.
    void click();
    void onPointerClick(const PointerEvent&) override { click(); }

    BoundEvent<> onClick;
};

/// A switch that shows one of two objects.
class Toggle : public Control {
public:
    static void describe(Type<Toggle>& type);

    bool isOn() const { return _isOn; }
    /// Raises `onChanged` if that is a change.
    void setOn(bool on);
    void setOnSilently(bool on);

    void onPointerClick(const PointerEvent&) override;

    BoundEvent<bool> onChanged;

private:
    void onEnable() override { setOnSilently(_isOn); }

    bool _isOn = false;
    Ref<SceneObject> _whenOn;
    Ref<SceneObject> _whenOff;
};

}  // namespace corvane
