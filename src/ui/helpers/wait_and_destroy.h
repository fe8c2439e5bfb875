#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Destroys or hides its object some real seconds after each time it is enabled.
class WaitAndDestroy : public Component {
public:
    static void describe(Type<WaitAndDestroy>& type);

    /// Begins the wait anew.
    void Restart();

    float WaitTime = 1;
    bool DisableInsteadOfDestroy = false;

private:
    void onEnable() override { Restart(); }

    Routine waitOut();
    void DestroyOrDisable();

    RoutineHandle delayedDestroy;
};

}  // namespace corvane
