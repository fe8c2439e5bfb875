#pragma once

#include "engine/core/callback.h"

namespace corvane {

class Button;

/// One step of a scripted tutorial: its action, which sets up the overlay and names the control that ends it.
class TutorialStep {
public:
    /// Replaces any earlier action.
    void AddOnExecuteAction(Callback<> action) { onExecuteAction = std::move(action); }
    void Execute() const { onExecuteAction(); }

    /// Has `onClickAction` run on the button's next tap only, beside whatever the button does anyway.
    static void SetEndButton(Button& button, Callback<> onClickAction);

private:
    Callback<> onExecuteAction;
};

}  // namespace corvane
