#pragma once

#include "enemies/boss/clip_timed_action.h"

namespace corvane {

/// Shells from the right arm, at where the hero will be in a second. They burst into fragments on the ground.
class FragShotAction : public ClipTimedAction {
public:
    static void describe(Type<FragShotAction>& type);

    void Initialize() override { createPool(kShell); }
    void AnimationEvent(std::string_view name) override;

private:
    static constexpr PoolIds kShell = PoolIds::POOLED_BOSS_FRAG_BULLET;

    void onStart() override;
    void laserShot();

    int NumberOfShots = 5;
    float BulletsSpeed = 3;
    float BulletDamage = 6;

    Ref<SceneObject> laserBone;
};

}  // namespace corvane
