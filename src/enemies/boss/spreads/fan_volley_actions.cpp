/*
 * Fires a list of fans with a pause after each, and leaves to the derived classes how a fan is
 * fired and what follows the last one. One routine drives the order for all of them: fan, pause,
 * closing hook, end of action.
 */
#include "enemies/boss/spreads/fan_volley_actions.h"

#include "enemies/boss/aiming.h"
#include "engine/scene/describe.h"

namespace corvane {

namespace {

constexpr float kStraightFanHeight = 1;

}  // namespace

void FanVolleysAction::describe(Type<FanVolleysAction>& type) {
    type.base<FanAction>();
    DESCRIBE_FIELDS(type, PatternBulletsCount, ShootInterval);
}

Routine FanVolleysAction::shootVolleys() {
    for (const int count : PatternBulletsCount) {
        shootFan(count);
        // The last fan is followed by a pause too: two fans at an interval of 1 put the hook and
        // the end at about 2 seconds.
        co_await seconds(ShootInterval);
    }
    afterLastVolley();
    callActionEnded();
}

void BulletSpreadShootAction::describe(Type<BulletSpreadShootAction>& type) {
    type.base<FanVolleysAction>();
    DESCRIBE_FIELDS(type, ActionSound);
}

void BulletSpreadShootAction::shootFan(int count) {
    generateSpreadBulletsPattern(count, ProjectileId, kStraightFanHeight);
}

void BulletSpreadShootAction::afterLastVolley() {
    if (ActionSound != SoundIds::SOUND_NONE) playSound(ActionSound);
}

void HomingBulletsShootAction::describe(Type<HomingBulletsShootAction>& type) { type.base<FanVolleysAction>(); }

void HomingBulletsShootAction::shootFan(int count) {
    for (const Ref<BulletHandler>& bullet : generateSpreadBulletsPattern(count, ProjectileId, kBulletHeight)) {
        // Takes the place of the fixed point the fan was aimed at, handing the bullet the hero
        // himself to follow.
        aim(bullet, Ref<SceneObject>(target()));
    }
}

}  // namespace corvane
