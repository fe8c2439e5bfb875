#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Destroys or hides its object some real seconds after each time it is enabled.
class WaitAndDestroy : public Component {
public:
    static void describe(Type<WaitAndDestroy>& type);

    /// Begins the wait anew.
    void Restart();
    /// End the object now, without waiting: at the end of the frame, or inside the call.
    void DestroyOrDisable();
    void DestroyOrDisableNow();

    float WaitTime = 1;
    bool DisableInsteadOfDestroy = false;

private:
    void onEnable() override { Restart(); }

    Routine waitOut();

    RoutineHandle delayedDestroy;
};

}  // namespace corvane
