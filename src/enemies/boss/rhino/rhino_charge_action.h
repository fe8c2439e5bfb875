#pragma once

#include "enemies/boss/rhino/rhino_actions.h"

namespace corvane {

/// The rhino aims along a row of arrows, charges, and is left stunned by the hero, a wall or his own fatigue.
/// Its times are on the fine clock.
class RhinoChargeToPlayerAction : public RhinoAction {
public:
    static void describe(Type<RhinoChargeToPlayerAction>& type);

private:
    void onStart() override;
    void onStop() override;
    bool tick() override;

    void aim();
    void charge();
    /// The mover steers for the middle of the hero, which would lift him off his feet.
    void keepOnGround() const;
    void PreChargeHitRegisteredAction();
    void HitRegisteredAction(Ref<SceneObject> player, Vec3 direction);
    void StartStunMode(float stunTime);
    void ClearHandlers();
    void ApplyInStunDamageMoltiplier(float value) const;
    void ShowStunVFX();
    void HideStunVFX();

    float PreChargeTimeMin = 0.5f;
    float PreChargeTimeMax = 2;
    float ChargeTimeMin = 2;
    float ChargeTimeMax = 4;
    float ChargeSpeedMin = 5;
    float ChargeSpeedMax = 10;
    /// Whatever the difficulty.
    float Damage = 20;
    float InStunHitDamageMultiplier = 1;
    float StunAfterCollisionTimeMin = 3;
    float StunAfterCollisionTimeMax = 5;
    float StunAfterFatigueTimeMin = 1;
    float StunAfterFatigueTimeMax = 2;
    /// Without it there is no stun sound either.
    Ref<SceneObject> StunParticleTemplate;
    Vec3 StunParticlePossition;
    Vec3 StunParticleScale = Vec3::one();
    Vec3 StunParticleRotation = Vec3::one();
    SoundIds StunSound = SoundIds::SOUND_NONE;
    /// The sound is stopped when the stun ends.
    bool LoopStunSound = false;
    float CollishionCammeraShakeStrength = 3;
    float CollishionCammeraShakeTime = 0.35f;
    float PlayerRecoilTime = 0.5f;
    float PlayerRecoilSpeed = 5;

    float PreChargeTime = 1;
    float ChargeTime = 2;
    float ChargeSpeed = 5;
    float StunCollisionTime = 0;
    float StunFatigueTime = 0;
    float StunTime = 0;
    bool IsStunned = false;
    /// Where the hero stood at the start.
    Vec3 TargetPosition;
    Ref<Component> PreChargeCollisionDetectionHandler;
    Ref<Component> HomingHandler;
    Ref<Component> CollisionDetectionHandler;
    Ref<SceneObject> stunEffect;
    float groundHeight = 0;
};

}  // namespace corvane
