#pragma once

#include "objectives/bomb_objective.h"

namespace corvane {

class Animator;
class ParticleSystem;

/// Plant a bomb at a factory. The first attempt wakes its guards, who keep coming even after it is gone.
class ObjectiveDestroyPoisonousFactory : public BombObjective {
public:
    static void describe(Type<ObjectiveDestroyPoisonousFactory>& type);

    std::string GetName() const override { return "OBJECTIVE_DESTROY_NEW_FACTORY"; }
    void SetActive() override;
    float GetProgress() const override { return progress; }

private:
    void onUpdate() override;
    void onBlownUp() override;

    int fixedExperience() const override { return objectiveExp; }
    const Curve& experienceByLevel() const override { return expCurve; }
    const Ref<Image>& barFill() const override { return timerProgressFill; }

    int objectiveExp = 0;
    /// Further experience, by the player's level.
    Curve expCurve;
    Ref<Image> timerProgressFill;

    float TimeToFillSeconds = 10;
    float TimeToUnfillSeconds = 5;
    /// The explosion destroys its object.
    Ref<Animator> ModelAnimator;
    std::vector<Ref<ParticleSystem>> particlesDisabledOnComplete;

    float progress = 0;
};

}  // namespace corvane
