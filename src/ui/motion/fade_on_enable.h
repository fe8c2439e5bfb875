#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Fades the canvas group beside it in whenever it is enabled, and later out again. It runs on real time.
class FadeOnEnable : public Component {
public:
    static void describe(Type<FadeOnEnable>& type);

    void FadeEnable() { start(fadeIn()); }
    /// Ends by deactivating the object.
    void FadeDisable() { start(fadeOut()); }

private:
    void onEnable() override { FadeEnable(); }

    Routine fadeIn();
    Routine fadeOut();
    Routine fadeTo(float alpha);

    float FadeTime = 1;
    /// Counted from the start of the fade-in. At 0 it stays.
    float DisableAfter = 4;
    /// Where the latest fade is heading. One that heads elsewhere gives way.
    float goal = 1;
};

}  // namespace corvane
