/*
 * Fires one fan through FanAction, then hangs on each bullet a component that later switches it
 * from straight flight to homing. That component carries the new speed, the turning limits and the
 * target, so the action can end a frame after the shots without waiting for any bullet to turn.
 */
#include "enemies/boss/spreads/bullet_spread_homing_shoot_action.h"

#include "combat/movement/homing_movement_handler.h"
#include "enemies/boss/aiming.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"

namespace corvane {

void BulletSpreadHomingShootAction::describe(Type<BulletSpreadHomingShootAction>& type) {
    type.base<FanAction>();
    DESCRIBE_FIELDS(type, BulletsCount, PreHomingTimeMin, PreHomingTimeMax, HomingBulletsSpeed,
                    HomingBulletAngularSpeed, HomingBulletMaxHomingAngle, ActionSound);
}

void BulletSpreadHomingShootAction::onStart() {
    run(shoot());
    if (ActionSound != SoundIds::SOUND_NONE) playSound(ActionSound);
}

Routine BulletSpreadHomingShootAction::shoot() {
    for (const Ref<BulletHandler>& bullet : generateSpreadBulletsPattern(BulletsCount, ProjectileId, kBulletHeight)) {
        homeLater(bullet->object());
    }
    co_await endOfFrame();
    callActionEnded();
}

void BulletSpreadHomingShootAction::homeLater(SceneObject& bullet) const {
    const auto homing = bullet.add<SwitchFromLinearToHomingMovementHandlerAfterTime>();
    // Drawn anew for each bullet, so that the fan breaks up: with 2 and 4, one may turn after 2.3
    // seconds and its neighbour after 3.7.
    homing->SwitchTime = Random::range(PreHomingTimeMin, PreHomingTimeMax);
    homing->BulletsSpeedToSet = HomingBulletsSpeed;
    homing->AngularSpeedToSet = HomingBulletAngularSpeed;
    homing->MaxHomingAngleToSet = HomingBulletMaxHomingAngle;
    homing->TargetToSwitchTo = target();
}

}  // namespace corvane
