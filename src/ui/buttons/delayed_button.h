#pragma once

#include "engine/ui/button.h"

namespace corvane {

/// A button that plays its `ButtonSound` and `ButtonTween` at once and tells its listeners a moment later, so that the
/// player sees the press before the screen changes. In content: `Button: {as: DelayedButton}`.
class DelayedButton : public Button {
public:
    static void describe(Type<DelayedButton>& type);

    void onPointerClick(const PointerEvent& event) override;

private:
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

    Routine pressAfterDelay();

    /// Real seconds. A `ButtonTween` on the object overrules it.
    float pressDelay = 0.075f;
    float clickTime = 0;
    RoutineHandle pendingPress;
};

}  // namespace corvane
