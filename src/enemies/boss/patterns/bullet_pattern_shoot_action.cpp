/*
 * Fires a number of volleys at a fixed interval, each a polygon of pooled bullets gathered under a
 * temporary group object. The group is what moves: it follows the boss, flies at the hero or stays
 * put, and a nested holder spins the bullets if a rotation is set. Bullets are armed before they
 * are attached. Group and bullets share one lifetime, and the death of the boss shortens it for a
 * volley that is stuck to him.
 */
#include "enemies/boss/patterns/bullet_pattern_shoot_action.h"

#include "combat/attack/attack_handler.h"
#include "combat/attack/shoot_interception.h"
#include "combat/health/health_handler.h"
#include "combat/movement/linear_movement_handler.h"
#include "combat/projectiles/bullet_handler.h"
#include "enemies/boss/patterns/bullet_patterns_generator.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "ui/helpers/follow_object_position.h"
#include "ui/helpers/timed_destroy.h"
#include "ui/motion/constant_rotation.h"

namespace corvane {

namespace {

// Used for the bullets' flight and for the timers of their holders, so both run out together.
constexpr float kVolleySeconds = 10;
constexpr float kOrphanedVolleySeconds = 1;

}  // namespace

void BulletPatternShootAction::describe(Type<BulletPatternShootAction>& type) {
    DESCRIBE_FIELDS(type, PatternSidesCount, PatternBulletsCount, PatternRadius, PatternStartingAngle, ProjectileId,
                    NumberOfShots, ShootInterval, BulletsSpeed, StickToParent, PatternRotationSpeed, BulletDamage);
}

void BulletPatternShootAction::onStart() {
    // The generator divides by the number of sides, so 0 must not get that far.
    if (PatternSidesCount == 0) return giveUp("its pattern has no sides");
    run(shootVolleys());
}

Routine BulletPatternShootAction::shootVolleys() {
    for (int i = 0; i < NumberOfShots; ++i) {
        shootVolley();
        // The pause also follows the last volley: 4 shots at an interval of 1 s end the action 4 s
        // after it starts.
        co_await seconds(ShootInterval);
    }
    callActionEnded();
}

void BulletPatternShootAction::shootVolley() {
    const Bullets bullets = generateRegularPolygonBulletsPattern();
    const Ref<SceneObject> group = makeHolder("BulletsParent");
    // The group is turned while it is still empty, so the turn itself moves no bullet. The same
    // bearing is already part of the pattern's starting angle.
    group->turnAbout(Vec3::up(), unsignedBearingOfTarget());
    // Sticking to the boss takes precedence over the speed, which is then not used.
    if (StickToParent) {
        stickToBoss(*group, bullets);
    } else if (BulletsSpeed > 0) {
        sendAtTarget(*group);
    }

    // The group faces the way it flies, so the spin needs an object of its own.
    Ref<SceneObject> carrier = group;
    if (PatternRotationSpeed != 0) {
        carrier = makeHolder("RotationParent");
        carrier->setParent(group);
        carrier->add<ConstantRotation>()->degreesPerSecond = Vec3::up() * PatternRotationSpeed;
    }
    for (const Ref<SceneObject>& bullet : bullets) bullet->setParent(carrier);
}

BulletPatternShootAction::Bullets BulletPatternShootAction::generateRegularPolygonBulletsPattern() const {
    const Bullets bullets = BulletPatternsGenerator::GenerateRegularPolygonBulletsPattern(
        boss().position(), PatternRadius, PatternSidesCount, PatternBulletsCount,
        PatternStartingAngle + unsignedBearingOfTarget(), ProjectileId);
    for (const Ref<SceneObject>& shot : bullets) {
        const Ref<BulletHandler> bullet = shot->find<BulletHandler>();
        bullet->init(0, 0, scaled(BulletDamage), DamageType::TYPE_DEFAULT, bossAttack(), 0);
        bullet->setMaxLifeOfThisFlight(kVolleySeconds);
    }
    return bullets;
}

Ref<SceneObject> BulletPatternShootAction::makeHolder(std::string_view holderName) {
    // The search by name is done once and its result kept; if it found nothing, the next holder
    // tries again.
    if (!bulletsPoolParent) bulletsPoolParent = SceneObject::findByName("PoolContainer_PoolIds");
    const Ref<SceneObject> holder = SceneObject::create(holderName);
    holder->setPosition(boss().position());
    const Ref<TimedDestroy> timer = holder->add<TimedDestroy>();
    timer->DestroyDelay = kVolleySeconds;
    // Bullets still under the holder are moved here when its time is up, so that they are not
    // destroyed with it and stay in the pool.
    timer->TargetParent = bulletsPoolParent;
    return holder;
}

void BulletPatternShootAction::stickToBoss(SceneObject& group, const Bullets& bullets) {
    group.add<FollowObjectPosition>()->TargetTransform = boss();
    stuckGroup = group;
    bulletsStickedToParent = bullets;
    // The callback lets the boss's death reach bullets that may outlast this action's own run,
    // since a volley lives longer than the usual interval between shots.
    findOnBoss<HealthHandler>()->addOnDeathCallback({this, &BulletPatternShootAction::destroyBulletsStickedToParent});
}

void BulletPatternShootAction::sendAtTarget(SceneObject& group) const {
    const Vec3 present = target().position();
    const Vec3 lead =
        ShootInterception::FirstOrderIntercept(boss().position(), {}, BulletsSpeed, present, targetVelocity());
    // A random point between where the hero is going and where he is now, so neither running on
    // nor stopping evades every volley. With the lead point at x = 8, the hero at x = 4 and a roll
    // of 0.25, the aim is x = 7.
    const Vec3 aimPoint = lerp(lead, present, Random::value());
    const Ref<LinearMovementHandler> mover = group.add<LinearMovementHandler>();
    mover->speed = BulletsSpeed;
    mover->setTarget(aimPoint);
}

void BulletPatternShootAction::destroyBulletsStickedToParent() {
    // Empty if no volley was stuck to the boss, or if the group has already run out its time.
    if (!stuckGroup) return;
    for (const Ref<SceneObject>& bullet : bulletsStickedToParent) {
        // One that has left the group was spent, and is someone else's shot by now.
        if (bullet && bullet->isInside(*stuckGroup)) {
            // The bullets keep flying for a moment and then end by their own lifetime, which
            // spares a separate way of returning them.
            bullet->find<BulletHandler>()->setMaxLifeOfThisFlight(kOrphanedVolleySeconds);
        }
    }
}

}  // namespace corvane
