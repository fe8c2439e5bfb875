/*
 * Takes one shard from the pool, sets how long it freezes, launches it and ends the action in the
 * same call. Only the launch differs between the two variants: one gives the shard a fixed level
 * course, the other a mover that follows the hero. Since the action is over by then, the shard
 * must carry all it needs for its flight.
 */
#include "enemies/boss/projectiles/freezing_projectile_action.h"

#include "combat/attack/attack_handler.h"
#include "combat/movement/homing_movement_handler.h"
#include "combat/projectiles/freezing_bullet_handler.h"
#include "enemies/boss/aiming.h"
#include "engine/scene/describe.h"

namespace corvane {

namespace {

constexpr float kSpawnRise = 0.5f;

}  // namespace

void FreezingProjectileAction::describe(Type<FreezingProjectileAction>& type) {
    DESCRIBE_FIELDS(type, ProjectileId, ProjectileSpeed, ProjectileDamage, ProjectileSpawnDistance, FreezeDuration);
}

void FreezingProjectileAction::onStart() {
    // The height is replaced after normalizing, so for a hero straight ahead on level ground and a
    // distance of 2 the shard starts 2 in front of the boss and 1 above his position.
    const Vec3 from = boss().position() + toTarget().normalized().withY(kSpawnRise) * ProjectileSpawnDistance;
    const Ref<BulletHandler> shard =
        takeBullet(ProjectileId, from, ProjectileSpeed, scaled(ProjectileDamage), bossAttack());
    if (!shard) return giveUp("its projectile has no pool");

    // ProjectileId can name a projectile without this handler, which then flies without a freeze
    // time from here.
    if (const auto freezing = shard->find<FreezingBulletHandler>()) freezing->freezeDuration = FreezeDuration;
    launch(*shard);
    callActionEnded();
}

void FreezingProjectileAction::launch(BulletHandler& shard) {
    const Vec3 from = shard.object().position();
    // The course is parallel to the line from boss to hero, and flattened so that the shard keeps
    // its starting height instead of diving at the hero's feet.
    const Vec3 heading = toTarget().normalized().flat();
    aim(shard, from + heading);
}

void FreezingHomingProjectileAction::describe(Type<FreezingHomingProjectileAction>& type) {
    type.base<FreezingProjectileAction>();
    DESCRIBE_FIELDS(type, ActionSound);
}

void FreezingHomingProjectileAction::launch(BulletHandler& shard) {
    // A shard from the pool may still have a homing mover from an earlier flight, and a second one
    // would move it twice.
    const Ref<HomingMovementHandler> homing = shard.object().findOrAdd<HomingMovementHandler>();
    homing->setTarget(Ref<SceneObject>(target()));
    homing->speed = ProjectileSpeed;
    homing->DestroyScriptOnEnd = true;

    // The shard's own mover would add the course of its last flight. Its next arming gives it a speed again.
    const Ref<MovementHandler> ownMover = shard.getMovementHandler();
    // If the homing mover is itself the shard's own, setting its speed to 0 would stop the chase,
    // so that case is left out.
    if (ownMover && ownMover.get() != homing.get()) ownMover->speed = 0;

    if (ActionSound != SoundIds::SOUND_NONE) playSound(ActionSound);
}

}  // namespace corvane
