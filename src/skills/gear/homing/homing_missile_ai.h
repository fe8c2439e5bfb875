#pragma once

#include "shell/audio/sound_ids.h"
#include "skills/gear/homing/homing_projectile.h"

namespace corvane {

/// A missile that loiters near its owner until it finds an enemy, chases it ever more tightly, and hits once.
class HomingMissileAI : public HomingProjectile {
public:
    static void describe(Type<HomingMissileAI>& type);
    HomingMissileAI() : HomingProjectile("Gear_HomingMissiles", "HOMING_MISSILES") {}

private:
    void onEnable() override;
    void onPhysicsStep() override;
    void onTriggerEnter(Collider& other) override;

    Routine search();
    Routine expire();
    void splash(const SceneObject& struck) const;

    float PatrolSpeedMin = 5;
    float PatrolSpeedMax = 7.5f;
    float AttackSpeed = 5;
    SoundIds HitSound = SoundIds::SOUND_NONE;
    float MaximumLifetime = 30;
    /// The units around the one that is hit take this share of the damage.
    bool RangeDamageEnabled = false;
    float RangeDamageRadius = 1;
    float RangeDamageModifier = 1;

    /// The patrol speed wobbles between half of its value and the whole.
    float patrolSpeedRandomized = 0;
    float sinParamChange = 0;
    float sinParamChangeSpeed = 0;
};

}  // namespace corvane
