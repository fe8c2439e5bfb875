#pragma once

#include <optional>

#include "enemies/boss/boss_action.h"

// The frog's damage is as his assets give it, whatever the difficulty.

namespace corvane {

class SoundSource;

/// An action whose routines run side by side, and which ends by stopping them all.
class FrogAction : public BossAction {
protected:
    void Finish();
    /// It stays so after the action.
    void setAnimationSpeed(float speed) const;
};

/// Hops after the hero, leaving a trail of poison clouds.
class FrogChasePlayerAction : public FrogAction {
public:
    static void describe(Type<FrogChasePlayerAction>& type);

    void Initialize() override;

private:
    void onStart() override;
    void onStop() override { setBool("Jump", false); }
    Routine chase(Ref<Component> mover);
    bool isInTheAir() const;
    void SpawnPoisonCloud();

    float MaxChaseDuration = 9999;
    float TargetDistance = 8;
    /// Of his animation, his speed and the rate of clouds alike.
    float SpeedModifier = 1;
    float PoisonCloudDuration = 10;
    float PoisonCloudDamagePerSecond = 10;
    SoundIds PoisonCloudSoundId = SoundIds::SOUND_NONE;
    float MinimumTimeBetweenPoisonCloudSounds = 2;

    Ref<SceneObject> cloudTemplate;
    float LastPoisonCloudSoundTime = 0;
};

/// Shoots his tongue at the hero, and bites him if it catches him.
class FrogBiteAttackAction : public FrogAction {
public:
    static void describe(Type<FrogBiteAttackAction>& type);

private:
    void onStart() override;
    void onStop() override;
    Routine grabAndBite();
    void onGrab();

    float DamageBite = 30;
    float DamageTongue = 10;
    bool hasGrabbed = false;
};

/// Spits a swaying jet of venom.
class FrogPoisonAttackAction : public FrogAction {
public:
    static void describe(Type<FrogPoisonAttackAction>& type);

    void Initialize() override;

private:
    void onStart() override;
    void onStop() override;
    Routine spit();
    void openJet();

    /// From the axis to the edge.
    float AttackConeAngle = 30;
    float AttackConeLength = 8;
    float DamagePerSecond = 20;
    SoundIds AttackSound = SoundIds::SOUND_NONE;
    /// The frog's own sound source plays for as long as the attack lasts.
    bool UseSpecialAttackSoundLoopSourceIfPresent = false;

    Ref<SceneObject> venomTemplate;
    Ref<SceneObject> jet;
    Ref<SoundSource> AttackSoundLoopSource;
};

/// Leaps in an arc onto the place where the hero stands.
class FrogStompAction : public FrogAction {
public:
    static void describe(Type<FrogStompAction>& type);

    void Initialize() override;

private:
    void onStart() override;
    void onStop() override;
    Routine crouchAndLeap();
    Routine StompRoutine();
    void markLanding(Vec3 point) const;
    void land(Vec3 direction);

    float SpeedModifier = 1;
    float Damage = 50;
    float JumpHeight = 10;
    float JumpTime = 1;
    float MaxJumpRange = 20;
    SoundIds JumpSoundId = SoundIds::SOUND_NONE;
    SoundIds LandingSoundId = SoundIds::SOUND_NONE;

    Ref<SceneObject> dustTemplate;
    /// While he is in the air, the nearer end of the leap: where a stop puts him, since he may be over a wall.
    std::optional<Vec3> nearestGround;
};

}  // namespace corvane
