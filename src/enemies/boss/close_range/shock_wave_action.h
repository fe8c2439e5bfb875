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
    void onStop() override { setBool("ShockWaveOn", false); }

    float BulletForce = 1;
    /// The difficulty does not scale it.
    float Dmg = 12;
    DamageType DmgType = DamageType::TYPE_DEFAULT;
    /// The side that is spared.
    corvane::HealthType HealthType = corvane::HealthType::TYPE_HOSTILE;
    float Radius = 10;
    float Time = 2;
    /// Optional: a mark of radius 1, which shows the wave's reach from the wind-up until the wave has run out.
    Ref<SceneObject> WarningTemplate;

    Ref<SceneObject> warning;
};

}  // namespace corvane
