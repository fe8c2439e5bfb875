#pragma once

#include "engine/ui/ui_rect.h"

namespace corvane {

class Canvas;

/// A piece of the HUD that floats above a unit. It must be anchored at the centre of its canvas.
class FloatingElement : public UiComponent {
public:
    void assignOwner(Ref<SceneObject> owner) { _owner = owner; }
    Ref<SceneObject> owner() const { return _owner; }

protected:
    void onStart() override;
    /// Moves to `height` canvas units above the owner, or switches itself off when the owner is off or gone.
    void floatAboveOwner(float height);

private:
    Ref<SceneObject> _owner;
    Ref<Canvas> _parentCanvas;
};

}  // namespace corvane
