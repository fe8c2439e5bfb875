#pragma once

#include <vector>

#include "enemies/boss/spreads/fan_action.h"

namespace corvane {

/// One fan after another.
class FanVolleysAction : public FanAction {
public:
    static void describe(Type<FanVolleysAction>& type);

private:
    void onStart() override { run(shootVolleys()); }
    Routine shootVolleys();
    virtual void shootFan(int count) = 0;
    virtual void afterLastVolley() {}

    /// The size of each fan.
    std::vector<int> PatternBulletsCount{3};
    float ShootInterval = 1;
};

/// Fans of straight bullets.
class BulletSpreadShootAction : public FanVolleysAction {
public:
    static void describe(Type<BulletSpreadShootAction>& type);

private:
    void shootFan(int count) override;
    void afterLastVolley() override;

    /// Played at the end.
    SoundIds ActionSound = SoundIds::SOUND_NONE;
};

/// Fans of bullets that chase the hero from the start.
class HomingBulletsShootAction : public FanVolleysAction {
public:
    static void describe(Type<HomingBulletsShootAction>& type);
    HomingBulletsShootAction() { ProjectileId = PoolIds::POOLED_HOMING_BULLET; }

private:
    void shootFan(int count) override;
};

}  // namespace corvane
