#pragma once

#include "enemies/boss/spreads/fan_action.h"

namespace corvane {

/// One fan whose bullets fly straight at first, and each turn on the hero after a time of its own.
class BulletSpreadHomingShootAction : public FanAction {
public:
    static void describe(Type<BulletSpreadHomingShootAction>& type);
    BulletSpreadHomingShootAction() { AngularSpread = 45; }

private:
    void onStart() override;
    Routine shoot();
    void homeLater(SceneObject& bullet) const;

    int BulletsCount = 6;
    float PreHomingTimeMin = 2;
    float PreHomingTimeMax = 4;
    float HomingBulletsSpeed = 6;
    /// Degrees a second.
    float HomingBulletAngularSpeed = 45;
    /// A target this far off a bullet's course is not followed.
    float HomingBulletMaxHomingAngle = 90;
    SoundIds ActionSound = SoundIds::SOUND_NONE;
};

}  // namespace corvane
