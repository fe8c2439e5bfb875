#pragma once

#include "combat/attack/attack_handler.h"

namespace corvane {

/// Close combat: a single blow, or an effect such as a breath that spreads the blow's damage over the time it shows.
class MeleeHandler : public AttackHandler {
public:
    static void describe(Type<MeleeHandler>& type);

    void reset() override;

protected:
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;
    Routine delayedAttack() override;

private:
    Routine showEffect();
    void hideEffect();

    /// None for a single blow.
    Ref<SceneObject> dpsEffect;
    float dpsEffectDuration = 0;
};

}  // namespace corvane
