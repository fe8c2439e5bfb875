#pragma once

#include "enemies/boss/boss_action.h"

namespace corvane {

/// One shard, straight at the hero, that freezes him. The action ends as it starts.
class FreezingProjectileAction : public BossAction {
public:
    static void describe(Type<FreezingProjectileAction>& type);

    void Initialize() override { createPool(ProjectileId); }

protected:
    virtual void launch(BulletHandler& shard);

    float ProjectileSpeed = 6;

private:
    void onStart() override;

    PoolIds ProjectileId = PoolIds::POOLED_FREEZING_BULLET;
    float ProjectileDamage = 6;
    /// It also starts half as high.
    float ProjectileSpawnDistance = 2;
    float FreezeDuration = 2;
};

/// The same shard, but it chases the hero.
class FreezingHomingProjectileAction : public FreezingProjectileAction {
public:
    static void describe(Type<FreezingHomingProjectileAction>& type);
    FreezingHomingProjectileAction() { ProjectileSpeed = 5; }

private:
    void launch(BulletHandler& shard) override;

    SoundIds ActionSound = SoundIds::SOUND_NONE;
};

}  // namespace corvane
