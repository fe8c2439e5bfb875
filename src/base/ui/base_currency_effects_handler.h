#pragma once

#include "engine/scene/component.h"

namespace corvane {

class ParticleSystem;

/// The feedback of one of the base's currencies: particles and a sound as it grows, a burst as it is spent or short,
/// and a sparkle when flying crystals arrive. Each effect is optional.
class BaseCurrencyEffectsHandler : public Component {
public:
    static void describe(Type<BaseCurrencyEffectsHandler>& type);

    /// Particles flow for 1.2 s, and a sound runs from the first second; a new gain in that second starts the timing
    /// again.
    void CurrencyAmountIncreased();
    void CurrencyAmountDecreased();
    void NotEnoughCurrency();
    void CurrencySpecialParticles();

private:
    static constexpr float kSoundDelay = 1;
    static constexpr float kSoundSeconds = 1.2f;
    static constexpr float kFlowAfterSound = 0.2f;
    static constexpr int kSpentBurst = 5;

    Routine DelayedSoundAndParticlesDisable();
    Routine stopGainSound();

    Ref<ParticleSystem> CurrencyGainedParticles;
    Ref<ParticleSystem> CurrencySpentParticles;
    Ref<ParticleSystem> NotEnoughCurrencyParticles;
    Ref<ParticleSystem> CurrencyFlyEndSpecialParticles;
    RoutineHandle delayedSoundAndParticlesDisable;
};

}  // namespace corvane
