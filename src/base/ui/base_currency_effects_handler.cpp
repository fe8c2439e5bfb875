/*
 * Plays particle and sound feedback when a currency grows, is spent or falls short. Spending and
 * shortage are single bursts, while a gain starts a continuous flow that a routine must switch off
 * again. The handle to that routine is the shared state that lets a new gain replace the pending
 * switch-off.
 */
#include "base/ui/base_currency_effects_handler.h"

#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "shell/audio/audio_manager.h"

namespace corvane {

void BaseCurrencyEffectsHandler::describe(Type<BaseCurrencyEffectsHandler>& type) {
    DESCRIBE_FIELDS(type, CurrencyGainedParticles, CurrencySpentParticles, NotEnoughCurrencyParticles,
                    CurrencyFlyEndSpecialParticles);
    DESCRIBE_METHODS(type, CurrencyAmountIncreased, CurrencyAmountDecreased, NotEnoughCurrency,
                     CurrencySpecialParticles);
}

void BaseCurrencyEffectsHandler::CurrencyAmountIncreased() {
    if (!CurrencyGainedParticles) return;
    // The previous gain ended by switching emission off, so it must be switched on again before
    // playing.
    CurrencyGainedParticles->emission = true;
    CurrencyGainedParticles->play();
    // Without this stop, an older routine would end the new flow early. A gain at 0 s and another
    // at 0.5 s end the flow at 1.7 s, not at 1.2 s.
    delayedSoundAndParticlesDisable.stop();
    delayedSoundAndParticlesDisable = start(DelayedSoundAndParticlesDisable());
}

Routine BaseCurrencyEffectsHandler::DelayedSoundAndParticlesDisable() {
    co_await seconds(kSoundDelay);
    playSound(SoundIds::SOUND_EXP_LOOP);
    // Runs as its own routine because this one can be stopped during the following wait, which
    // would leave the loop sounding.
    start(stopGainSound());
    co_await seconds(kFlowAfterSound);
    CurrencyGainedParticles->emission = false;
}

// Never cancelled: each gain's sound is stopped after its own time, even when a later gain has played it again.
Routine BaseCurrencyEffectsHandler::stopGainSound() {
    co_await seconds(kSoundSeconds);
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->stopSound(SoundIds::SOUND_EXP_LOOP);
}

void BaseCurrencyEffectsHandler::CurrencyAmountDecreased() {
    if (CurrencySpentParticles) CurrencySpentParticles->emit(kSpentBurst);
}

void BaseCurrencyEffectsHandler::NotEnoughCurrency() {
    if (NotEnoughCurrencyParticles) NotEnoughCurrencyParticles->emit(1);
    playSound(SoundIds::SOUND_NOT_ENOUGH_CURRENCY);
}

void BaseCurrencyEffectsHandler::CurrencySpecialParticles() {
    if (CurrencyFlyEndSpecialParticles) CurrencyFlyEndSpecialParticles->play();
}

}  // namespace corvane
