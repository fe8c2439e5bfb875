#pragma once

#include "enemies/boss/boss_action.h"

namespace corvane {

/// A stream of ever slower bullets from the boss's eyes, which sweeps to and fro across where the hero stood.
class BulletsBackForthSpreadAction : public BossAction {
public:
    static void describe(Type<BulletsBackForthSpreadAction>& type);

    void Initialize() override { createPool(ProjectileId); }

private:
    struct Sweep {
        float angle = 0;
        float direction = 1;
    };

    void onStart() override;
    Routine shootStream();
    void advance(Sweep& sweep) const;
    float speedOfBullet(int index) const;
    void createBullet(Vec3 initialTargetPosition, float angle, float speed);

    PoolIds ProjectileId = PoolIds::POOLED_SMALL_BULLET;
    float BulletDamage = 6;
    /// Of the last bullet and of the first.
    float BulletsSpeedMin = 2.5f;
    float BulletsSpeedMax = 4;
    /// The width of the swept sector, in degrees.
    float AngularSpread = 30;
    float BulletSpawnDistance = 0.2f;
    int BulletsCount = 16;
    float BulletsShootTime = 4;
    float BulletsAngleDifference = 5;
    /// Otherwise the stream sweeps on past the sector's edge.
    bool AlternateDirection = true;
    /// In real time.
    float MinimumBulletSoundDelayTime = 0.2f;

    /// When the last shot sounded; -1 before the first.
    float LastBulletTime = -1;
    Ref<SceneObject> eyesBone;
};

}  // namespace corvane
