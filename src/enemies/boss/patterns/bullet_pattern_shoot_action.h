#pragma once

#include <vector>

#include "enemies/boss/boss_action.h"

namespace corvane {

/// Volleys of bullets on the outline of a polygon. Each flies at the hero as one figure, or stays around the boss.
class BulletPatternShootAction : public BossAction {
public:
    static void describe(Type<BulletPatternShootAction>& type);

    void Initialize() override { createPool(ProjectileId); }

private:
    using Bullets = std::vector<Ref<SceneObject>>;

    void onStart() override;
    Routine shootVolleys();
    void shootVolley();
    Bullets generateRegularPolygonBulletsPattern() const;
    /// An empty object at the boss that hands its children back to the pool when the volley's time is up.
    Ref<SceneObject> makeHolder(std::string_view holderName);
    void stickToBoss(SceneObject& group, const Bullets& bullets);
    void sendAtTarget(SceneObject& group) const;
    void destroyBulletsStickedToParent();
    /// From +z, to whichever side.
    float unsignedBearingOfTarget() const { return angle(toTarget(), Vec3::forward()); }

    int PatternSidesCount = 3;
    /// For each side, with its first corner.
    int PatternBulletsCount = 3;
    float PatternRadius = 3;
    float PatternStartingAngle = 0;
    PoolIds ProjectileId = PoolIds::POOLED_BOSS_DESERT_BULLET;
    int NumberOfShots = 4;
    float ShootInterval = 1;
    /// At 0 a volley hangs where it was made.
    float BulletsSpeed = 6;
    bool StickToParent = false;
    /// Degrees a second.
    float PatternRotationSpeed = 0;
    float BulletDamage = 6;

    Ref<SceneObject> bulletsPoolParent;
    /// The latest volley that follows the boss.
    Ref<SceneObject> stuckGroup;
    Bullets bulletsStickedToParent;
};

}  // namespace corvane
