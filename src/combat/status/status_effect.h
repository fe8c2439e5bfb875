#pragma once

#include "combat/health/damage_type.h"
#include "combat/status/status_effect_ids.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace corvane {

/// One condition that a unit can be in: how the unit takes it, and its timer.
class StatusEffect {
public:
    static void describe(Type<StatusEffect>& type);

    bool isActive() const { return Time::now() < _timestamp; }
    /// Never shortens an effect, and never lowers the stored rate: only `end` does, at death or a reset.
    void start(float duration, float dps);
    /// Also clears the factor, so that a slowdown after it takes the usual one.
    void end();
    float getTotalDps() const { return _dps * (1 - resistance); }

    StatusEffectIds id = StatusEffectIds::STATUS_NONE;
    DamageType damageType = DamageType::TYPE_DEFAULT;
    /// From 0 to 1: takes that share off both the duration and the damage rate.
    float resistance = 0;
    /// What a slowdown divides speeds by; 1 or less stands for the usual 4. On a frozen boss, the factor in force.
    float slowdownFactor = 0;

    /// The look, and its place on the unit.
    Ref<SceneObject> effectPrefab;
    Vec3 offset;
    Vec3 scale = Vec3::one();

private:
    friend class StatusEffectHandler;

    /// The game time at which it ends.
    float _timestamp = 0;
    /// -1 once ended.
    float _dps = 0;
    Ref<SceneObject> effect;

    // What has been done to the unit and is still to be undone.
    bool shouldFinish = false;
    /// 0 while this effect slows nothing.
    float slowdownInForce = 0;
};

}  // namespace corvane
