#pragma once

#include "enemies/boss/boss_action.h"

namespace corvane {

/// A heat beam from the left arm that sheds bullets to both sides, for as long as the hero stays in front of the boss.
class LaserShotAction : public BossAction {
public:
    static void describe(Type<LaserShotAction>& type);

    void Initialize() override { createPool(ProjectileId); }
    void AnimationEvent(std::string_view name) override;

private:
    void onStart() override;
    void onStop() override;
    Routine sweep();
    void spawnBullet() const;

    PoolIds ProjectileId = PoolIds::POOLED_BOSS_DESERT_BULLET;
    float BulletsSpeed = 5;
    float BulletDamage = 5;

    Ref<SceneObject> laserBone;
    /// Runs along its own up axis. It is kept, hidden, from one start to the next.
    Ref<SceneObject> beam;
};

}  // namespace corvane
