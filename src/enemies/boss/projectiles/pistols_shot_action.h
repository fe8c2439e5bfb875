#pragma once

#include "enemies/boss/clip_timed_action.h"

namespace corvane {

/// Scattered bullets from two pistols in turn.
class PistolsShotAction : public ClipTimedAction {
public:
    static void describe(Type<PistolsShotAction>& type);

    void Initialize() override { createPool(ProjectileId); }
    void AnimationEvent(std::string_view name) override;

private:
    void onStart() override;
    void pistolShot(const SceneObject& muzzle) const;

    /// Only the left pistol's shots are counted.
    int NumberOfDoubleShots = 5;
    PoolIds ProjectileId = PoolIds::POOLED_BOSS_DESERT_BULLET;
    float BulletsSpeed = 4;
    float BulletDamage = 10;
    /// A fraction rounds up.
    float SingleShotBullets = 3;

    Ref<SceneObject> pistolBoneL;
    Ref<SceneObject> pistolBoneR;
};

}  // namespace corvane
