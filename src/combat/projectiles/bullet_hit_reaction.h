#pragma once

#include "combat/status/status_effect_ids.h"
#include "engine/scene/component.h"

namespace corvane {

/// What a projectile does on top of its own hit. It carries at most one.
class BulletHitReaction : public Component {
public:
    /// `target` is whatever was hit: a unit, dead or alive, or scenery.
    virtual void react(SceneObject& target) = 0;
};

/// A share of the damage jumps to a few random units around the target.
class DamageSplit : public BulletHitReaction {
public:
    static void describe(Type<DamageSplit>& type);

    void react(SceneObject& target) override;

private:
    float radius = 0;
    float maxTargets = 0;
    /// 1 is all of it.
    float damagePercentage = 0;
};

/// The damage is dealt once more, divided among all units around the target.
class DamegeShotgun : public BulletHitReaction {
public:
    static void describe(Type<DamegeShotgun>& type);

    void react(SceneObject& target) override;

private:
    float radius = 0;
    /// It is never divided by more than this.
    float maxTargets = 1;
};

/// The target burns, is poisoned, and so on.
class TargetStatusEffect : public BulletHitReaction {
public:
    static void describe(Type<TargetStatusEffect>& type);

    void react(SceneObject& target) override;

private:
    StatusEffectIds status = StatusEffectIds::STATUS_NONE;
    float duration = 0;
    float dps = 0;
};

}  // namespace corvane
