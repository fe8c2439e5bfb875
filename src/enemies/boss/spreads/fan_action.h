#pragma once

#include <vector>

#include "enemies/boss/boss_action.h"

namespace corvane {

/// What the attacks that fire fans of bullets at the hero have in common.
class FanAction : public BossAction {
public:
    static void describe(Type<FanAction>& type);

    void Initialize() override { createPool(ProjectileId); }

protected:
    using Bullets = std::vector<Ref<BulletHandler>>;

    /// Fires `count` bullets, level at that height, from left to right and centred on the target.
    Bullets generateSpreadBulletsPattern(int count, PoolIds bulletType, float height) const;
    /// How many degrees one bullet of a fan is off its middle.
    float fanTurn(int index, int count) const;

    PoolIds ProjectileId = PoolIds::POOLED_BOSS_DESERT_BULLET;
    float BulletDamage = 6;
    float BulletsSpeed = 6;
    /// Degrees between neighbours.
    float AngularSpread = 15;

private:
    float BulletSpawnDistance = 4;
};

}  // namespace corvane
