#pragma once

#include "enemies/boss/boss_action.h"

namespace corvane {

/// A cone of flame in front of the boss, which moves and turns with him and burns the hero's side for a while.
class ConeBreathAction : public BossAction {
public:
    static void describe(Type<ConeBreathAction>& type);

private:
    void onStart() override;
    void onStop() override;
    Ref<SceneObject> flameTemplate() const;
    void lightFlame(Ref<SceneObject> look);
    void shakeCamera() const;
    Routine applyBreathDamage();
    void letFlameDieDown();

    float ConeLength = 5;
    /// Degrees between its axis and its edge.
    float ConeAngle = 30;
    float Duration = 0;
    /// The difficulty does not scale it.
    float DamagePerSecond = 0;
    bool CameraShake = false;
    float CameraShakeStrength = 0;
    /// Seconds of shaking; 0 for the whole breath.
    float OverrideActionDurationWithTimeLimitedShake = 0;
    Ref<SceneObject> FlameParticlesJungleTemplate;
    Ref<SceneObject> FlameParticlesDesertTemplate;
    /// Also for every other planet.
    Ref<SceneObject> FlameParticlesArcticTemplate;
    float StopParticlesAndDestroyAfterDelay = 0;

    Ref<SceneObject> flame;
};

}  // namespace corvane
