#pragma once

#include "engine/scene/component.h"

namespace corvane {

class CanvasGroup;

/// Pulses the alpha of the canvas group beside it, on real time.
class AlphaAnimator : public Component {
public:
    static void describe(Type<AlphaAnimator>& type);

    /// Named after what lies behind the group: `FadeIn` makes the group vanish and `FadeOut` brings it back. Both
    /// are ignored while the object is inactive.
    void FadeIn(float time);
    void FadeOut(float time);

    /// The pulse's strength eases towards this.
    float TargetAlphaMultiplier = 1;

private:
    void onStart() override;
    void onUpdate() override;
    Routine fade(float from, float to, float time);

    /// Pulses a second.
    float Frequency = 2;
    float MinAlpha = 0.1f;
    float MaxAlpha = 0.2f;

    Ref<CanvasGroup> canvasGroup;
    float currentMultiplier = 1;
    float Fade = 1;
    float TimeArgument = 0;
};

}  // namespace corvane
