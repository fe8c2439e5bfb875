/*
 * Fires single shots in a simulated fight and checks what they hit, what they deal and when they
 * are spent. A typical test places units, prepares a shot with init() and setTarget(), or through
 * fire(), lets simulated time pass, then reads health, positions or active flags. The arguments of
 * init() that vary here are speed, force and damage, in that order. Distances and waiting times
 * are chosen together: at speed 10 a target 4 units away is reached within 0.4 s, so moving a unit
 * can mean changing the wait as well.
 */
#include "combat/attack/attack_handler.h"
#include "combat/movement/linear_movement_handler.h"
#include "combat/projectiles/bullet_handler.h"
#include "combat/status/status_effect_handler.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "support/allocations.h"
#include "support/shot_test.h"

namespace corvane {
namespace {

using Projectiles = ShotTest;

/// Remembers the force of the last hit.
class ForceGauge : public HealthHandler {
public:
    void getHit(Vec3 force, float, DamageType, Ref<SceneObject>, bool, std::string_view) override { last = force; }
    // Never dead, so one gauge can take shot after shot.
    bool isDead() const override { return false; }

    Vec3 last;
};

class Ricochet : public BulletHandler {
public:
    bool shouldRicochet() const override { return true; }
};

TEST_F(Projectiles, PassFriendsAndAreSpentOnTheFirstEnemy) {
    const auto friendly = ally({0, 0, 2}), first = enemy({0, 0, 4}), second = enemy({0, 0, 6});
    const auto shooter = ally({5, 0, 0}, "MeleeHandler: {weaponId: WEAPON_NPC_FOX_MELEE}");
    const auto shot = bullet("BulletHandler: {overrideSourceType: DRONE, hitFxPrefab: Effects/Impact}");
    // The damage of 100 equals an enemy's full health, so the one that is struck drops to exactly
    // 0 and any damage to a second one would show.
    shot->init(10, 1, 100, DamageType::TYPE_DEFAULT, shooter->find<AttackHandler>(), 0);
    shot->setTarget(kAhead);

    ASSERT_TRUE(runUntil([&] { return !shot->object().isActive(); }, 1));
    EXPECT_EQ(healthOf(friendly), 100);
    EXPECT_EQ(healthOf(first), 0);
    EXPECT_EQ(healthOf(second), 100);
    EXPECT_EQ(health(first).getLastAttacker(), shooter);
    // The source is the shot's own override, although the attacker is still the unit whose
    // AttackHandler was passed to init().
    EXPECT_EQ(health(first).getLastAttackSource(), "DRONE");
    EXPECT_NEAR(SceneObject::findByName("Impact(Clone)")->position().z, 3.3f, 0.2f);
}

TEST_F(Projectiles, APiercingShotIsStoppedOnlyByScenery) {
    const auto first = enemy({0, 0, 2}), second = enemy({0, 0, 4}), sheltered = enemy({0, 0, 10});
    // A collider tagged Bullet stands between the two enemies. The shot has to pass it to reach
    // the second one, while the wall at 7 keeps it from the third at 10.
    spawn("{tag: Bullet, at: [0, 0.5, 3], BoxCollider: {}}");
    wall({0, 0, 7});
    const auto shot = fire("BulletHandler: {removeOnHit: false}");
    runSeconds(1.5f);
    EXPECT_EQ(healthOf(first), 90);
    EXPECT_EQ(healthOf(second), 90);
    EXPECT_EQ(healthOf(sheltered), 100);
    EXPECT_FALSE(shot->object().isActive());
}

TEST_F(Projectiles, ARicochetGoesOnToANearbyEnemy) {
    const auto first = enemy({0, 0, 3}), second = enemy({4, 0, 1});
    // The prefab's own BulletHandler is removed so that Ricochet is the only handler on the shot.
    const auto shot = spawn("{from: Prefabs/Fight/Bullet, at: [0, 0.5, 0], BulletHandler: remove}")->add<Ricochet>();
    shot->maxLife = 1;
    shot->init(10, 1, 10, DamageType::TYPE_DEFAULT, {}, 0);
    shot->setTarget(kAhead);
    // From the start to the first enemy and on to the second is 3 + 4.47 units between centres,
    // about 0.75 s at speed 10. The shot touches each enemy before reaching its centre, so 0.7 s
    // is enough, and maxLife lies beyond it.
    runSeconds(0.7f);
    EXPECT_EQ(healthOf(first), 90);
    EXPECT_EQ(healthOf(second), 90);
}

TEST_F(Projectiles, OnlyTheFirstHitAfterALullCarriesItsForce) {
    const auto gauge = spawn("{at: [0, 0.5, 1.5], BoxCollider: {}}")->add<ForceGauge>();
    // Fires one shot at the gauge and returns the z force it last recorded. The value stays in the
    // gauge from one call to the next.
    const auto forceOfShot = [&](float force) {
        const auto shot = bullet();
        shot->init(10, force, 1, DamageType::TYPE_DEFAULT, {}, 0);
        shot->setTarget(kAhead);
        runSeconds(0.2f);
        return gauge->last.z;
    };
    // The same force of 4 reads 2000 on the first hit and 500 on one that follows 0.2 s later.
    // After a further 0.5 s of quiet, a force of 0 reads 500 too.
    EXPECT_FLOAT_EQ(forceOfShot(4), 2000);
    EXPECT_FLOAT_EQ(forceOfShot(4), 500);
    runSeconds(0.5f);
    EXPECT_FLOAT_EQ(forceOfShot(0), 500);
}

TEST_F(Projectiles, AStaticShotHitsAgainAtItsFireRate) {
    const auto victim = enemy();
    const auto shot = bullet("BulletHandler: {staticBullet: true, removeOnHit: false}");
    shot->init(0, 1, 10, DamageType::TYPE_DEFAULT, {}, 0);
    shot->fireRate = 0.5f;
    // Stopping at 1.3 s keeps well clear of the hits at 1 s and 1.5 s, so a frame more or less
    // doesn't change the count of four.
    runSeconds(1.3f);
    // One on entering, then at 0, 0.5 and 1 s.
    EXPECT_EQ(healthOf(victim), 60);
}

TEST_F(Projectiles, ARangeReplacesTheLifeLimitAndFadesTheShotForThatFlightOnly) {
    const auto timed = fire("BulletHandler: {maxLife: 0.3}");
    const auto ranged = fire(R"(MeshRenderer: {material: {color: white}}, BulletHandler: {maxLife: 0.3, maxRange: 10,
        FadeOutOnRangeEnd: true, FadeOutSpeed: 3, ComponentsToFadeOut: [{FadeOutTarget: ., Type: MESH_RENDERER}],
        EndOfRangeExplosionEffectEnabled: true, EndOfRangeExplosionEffect: POOLED_GROUND_EXPLOSION})");
    // The pool must exist before the ranged shot reaches the end of its flight and needs its
    // explosion.
    PoolConfig::createPools({PoolIds::POOLED_GROUND_EXPLOSION});
    const auto alpha = [&] { return ranged->find<MeshRenderer>()->sharedMaterial()->color().a; };

    runSeconds(0.7f);
    // Both shots have a maxLife of 0.3, but only the one without a maxRange is gone by 0.7 s. The
    // other is still fully opaque.
    EXPECT_FALSE(timed->object().isActive());
    EXPECT_EQ(alpha(), 1);
    runSeconds(0.2f);
    EXPECT_NEAR(alpha(), 0.65f, 0.06f);
    runSeconds(0.2f);
    EXPECT_FALSE(ranged->object().isActive());
    // The alpha is back at 1 once the shot is inactive, so the fade doesn't carry over into a
    // later flight.
    EXPECT_EQ(alpha(), 1);
    EXPECT_NEAR(SceneObject::findByName("Explosion(Clone)")->position().z, 10.2f, 0.25f);
}

TEST_F(Projectiles, LeadARunningTarget) {
    const auto runner = enemy({0, 0, 10}, "LinearMovementHandler: {speed: 3}");
    // The runner has to be under way before the shot takes aim, since the lead depends on its
    // movement.
    runner->find<MovementHandler>()->setTarget(Vec3{50, 0, 10});
    const auto shot =
        bullet("BulletHandler: {increasePrecision: 0.5}, LinearMovementHandler: {preventTargetLock: true}");
    shot->init(10, 1, 10, DamageType::TYPE_DEFAULT, {}, 0);
    shot->setTarget(runner);
    // The target is 10 units off and the shot flies at 10, so it needs 1 s, in which the runner
    // covers 3 units along x. An increasePrecision of 0.5 takes half of that lead, 1.5.
    EXPECT_EQ(shot->getMovementHandler()->movementVector, (Vec3{1.5f, 0, 10}));
}

TEST_F(Projectiles, EnemyFireTakesThePlanetsColours) {
    // The session's planet is written into the description by name, so the green entry is the
    // matching one whichever planet the hub reports. It comes second, so taking simply the first
    // entry would give red.
    const auto shot = spawn(R"({from: Prefabs/Projectiles/EnemyShot, BulletHandler: {BulletLookConfig: {lookConfigs: [
        {planetId: PLANET_BASE, RootGradient: ["#FF0000"]},
        {planetId: )" + enumName(hub().getSessionPlanet()) +
                            R"(, RootGradient: ["#00FF00"], HitFxColor: "#0000FF10"}]}}})")
                          ->find<BulletHandler>();
    shot->init(10, 1, 10, DamageType::TYPE_DEFAULT, {}, 0);
    EXPECT_EQ(shot->RootParticleSystem->colorOverLife.evaluate(0), Color::green());

    // The hit is reported directly, as the ally stands off the line of fire and no time passes in
    // this test.
    shot->collidedWith(*ally({5, 0, 0}));
    EXPECT_EQ(SceneObject::findByName("Enemy(Clone)/Sparks")->find<ParticleSystem>()->color, Color::blue());
}

// DamageSplit adds half of the shot's 10 for each unit it reaches: 10 + 2 × 5 = 20 with a limit of
// 2. With a limit of 9 it is 10 + 4 × 5 = 30, so the struck enemy takes a share as well. For
// DamegeShotgun the higher limit gives the lower total.
TEST_F(Projectiles, ReactionsSpreadDamageOverEnemiesOnly) {
    struct Case {
        const char* reaction;
        float totalDamage;
    };
    // The shot itself deals 10, and four enemies stand together.
    for (const Case& each : {Case{"DamageSplit: {radius: 3, maxTargets: 0, damagePercentage: 0.5}", 10},
                             Case{"DamageSplit: {radius: 3, maxTargets: 2, damagePercentage: 0.5}", 20},
                             Case{"DamageSplit: {radius: 3, maxTargets: 9, damagePercentage: 0.5}", 30},
                             Case{"DamegeShotgun: {radius: 3, maxTargets: 2}", 30},
                             Case{"DamegeShotgun: {radius: 3, maxTargets: 9}", 20}}) {
        const std::vector units{enemy({0, 0, 4}), enemy({2, 0, 4}), enemy({-2, 0, 4}), enemy({0, 0, 6})};
        // The friend stands among the enemies, within the radius, and must be spared for its side.
        // The distant enemy is spared for being more than 3 units from the one struck.
        const auto friendly = ally({1, 0, 6}), distant = enemy({0, 0, 9});
        fire(each.reaction);
        runSeconds(0.6f);

        float total = 0;
        for (const auto& unit : units) total += health(unit).getTotalDamage();
        EXPECT_FLOAT_EQ(total, each.totalDamage) << each.reaction;
        EXPECT_EQ(healthOf(friendly) + healthOf(distant), 200) << each.reaction;
        // The four must be gone before the next case starts, or they would stand in the way of its
        // shot and take shares of its damage.
        for (const auto& unit : units) destroyNow(unit);
    }
}

TEST_F(Projectiles, AStatusShotSetsItsTargetAlight) {
    const auto victim = enemy({0, 0, 2});
    fire("TargetStatusEffect: {status: STATUS_BURNING, duration: 2, dps: 5}");
    runSeconds(0.5f);
    EXPECT_TRUE(victim->find<StatusEffectHandler>()->isEffectActive(StatusEffectIds::STATUS_BURNING));
    runSeconds(3);
    // The shot takes 10 and the fire 2 s × 5 = 10, which leaves 80. The tolerance allows for how
    // the burning is divided into ticks.
    EXPECT_NEAR(healthOf(victim), 80, 3);
}

TEST_F(Projectiles, AFragShellBurstsOnTheGroundIntoAnEvenRing) {
    ground();
    // Each ally stands 4 units from the landing point at (0, 0, 5), one in each direction, so four
    // frags at even angles hit one apiece. A gap in the ring would leave somebody at 100.
    const std::vector around{ally({0, 0, 9}), ally({4, 0, 5}), ally({-4, 0, 5}), ally({0, 0, 1})};
    const auto shell = spawn(
                           "{from: Prefabs/Projectiles/Enemies/Frag, at: [0, 3, 2.5], "
                           "FragBulletHandler: {NumberOfFrags: 4, FragDamage: 6}}")
                           ->find<BulletHandler>();
    shell->init(10, 0, 20, DamageType::TYPE_DEFAULT, {}, 0);
    shell->setTarget(Vec3{0, 0.5f, 5});
    runSeconds(1.5f);
    EXPECT_FALSE(shell->object().isActive());
    for (const auto& unit : around) EXPECT_FLOAT_EQ(healthOf(unit), 100 - 6 * hub().getDamageDifficultyMultiplier());
}

TEST_F(Projectiles, SteadyEnemyFireAndGrenadesAllocateNothing) {
    ground();
    // The victim needs enough health to outlive the warm-up as well as the measured fight.
    const auto victim = ally({0, 0, 5}, "HealthHandler: {healthBase: 1000000}");
    const auto gunner = enemy({}, "ShootingHandler: {weaponId: WEAPON_NPC_SPIDER_RANGED}");
    gunner->find<AttackHandler>()->setTarget(victim);
    // With a pool of one, every round needs the same grenade back, so the 4 s of a round must
    // cover its whole use. The size is set before createPools() is called.
    PoolConfig::getSpecs(PoolIds::POOLED_TIMED_GRENADE)->poolSize = 1;
    PoolConfig::createPools();
    const auto fight = [&] {
        for (int round = 0; round < 5; ++round) {
            const auto grenade = PoolConfig::getFromPool(PoolIds::POOLED_TIMED_GRENADE);
            grenade->setPosition({3, 1, 0});
            grenade->find<MovementHandler>()->setTarget(Vec3{2, 0, 5});
            runSeconds(4);
        }
    };
    // Until particle lists and the like have reached their greatest lengths.
    for (int i = 0; i < 3; ++i) fight();
    if (kCountsMallocToo) GTEST_SKIP() << "Routines do not recycle their memory under the address sanitizer";
    EXPECT_EQ(countAllocations(fight), 0);
}

}  // namespace
}  // namespace corvane
