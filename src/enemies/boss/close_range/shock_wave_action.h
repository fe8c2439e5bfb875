#pragma once

#include "combat/health/damage_type.h"
#include "combat/health/health_type.h"
#include "enemies/boss/boss_action.h"

namespace corvane {

/// The boss pounds the ground, and any event of that clip sets off a wave.
class ShockWaveAction : public BossAction {
public:
    static void describe(Type<ShockWaveAction>& type);

    void AnimationEvent(std::string_view name) override;

private:
    void onStart() override;

    float BulletForce = 1;
    /// The difficulty does not scale it.
    float Dmg = 12;
    DamageType DmgType = DamageType::TYPE_DEFAULT;
    /// The side that is spared.
    corvane::HealthType HealthType = corvane::HealthType::TYPE_HOSTILE;
    float Radius = 10;
    float Time = 2;
};

}  // namespace corvane
