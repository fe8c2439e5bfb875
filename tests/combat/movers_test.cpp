/*
 * Flies shots under each kind of movement and compares where they end up with positions worked out
 * by hand. A plain shot starts at height 0.5, covers 10 units a second and takes 10 of a target's
 * 100 health, and most expected numbers follow from that. Several tests switch a used shot off and
 * on again, because a reused shot must not carry anything over from its last flight.
 */
#include "combat/attack/attack_handler.h"
#include "combat/movement/homing_movement_handler.h"
#include "combat/movement/launchers.h"
#include "support/shot_test.h"

namespace corvane {
namespace {

using HomingSwitch = SwitchFromLinearToHomingMovementHandlerAfterTime;

class Movers : public ShotTest {
protected:
    // The angle is taken from straight ahead and is positive towards positive x.
    static float yawOf(Ref<BulletHandler> shot) {
        return signedAngle(Vec3::forward(), shot->object().forward(), Vec3::up());
    }
};

TEST_F(Movers, ALockedShotFollowsItsTargetAndAnUnlockedOneDoesNot) {
    const auto target = enemy({0, 0, 10});
    fire("", target);
    const auto straight = fire("LinearMovementHandler: {preventTargetLock: true}", target);
    // The target steps aside while both shots are under way. The locked one bends after it and
    // takes 10 health; the other passes the old spot and is 15 units out after 1.5 seconds.
    target->setPosition({6, 0, 10});
    runSeconds(1.5f);
    EXPECT_EQ(healthOf(target), 90);
    EXPECT_NEAR(distance(straight->object().position(), {0, 0.5f, 15}), 0, 0.01f);
}

TEST_F(Movers, ALockEndsWithItsTargetAndWithANewTargetThatHasNoCollider) {
    const auto gone = enemy({0, 0, 5}), first = enemy({5, 0, 0});
    const auto orphan = fire("", gone), retargeted = fire("", first);
    gone->setActive(false);
    // The new target has no collider, so it only sets the direction: the shot turns round and is
    // ten units out on the other side after a second.
    retargeted->setTarget(spawn("at: [-50, 0.5, 0]"));
    runSeconds(1);
    EXPECT_NEAR(orphan->object().position().z, 10, 0.01f);
    EXPECT_NEAR(retargeted->object().position().x, -10, 0.01f);
}

TEST_F(Movers, HeightIsKeptByFriendsFollowedByEnemiesAndApproachedByTheConstantKind) {
    // The point is 30 up and 40 ahead of the muzzle, so the straight way is 50 long. In one second
    // the hostile shot climbs 10 * 30 / 50 = 6, from 0.5 to 6.5. The constant kind covers its full
    // 10 units on the level while it rises, and settles at its target height of 2.
    const Vec3 above{0, 30.5f, 40};
    const auto friendly = fire("", above), hostile = fire("BulletHandler: {type: TYPE_HOSTILE}", above);
    const auto rising = fire("LinearMovementHandler: {as: ConstantYMovementHandler, TargetYPos: 2}", above);
    runSeconds(1);
    EXPECT_FLOAT_EQ(friendly->object().position().y, 0.5f);
    EXPECT_NEAR(hostile->object().position().y, 6.5f, 0.01f);
    EXPECT_NEAR(distance(rising->object().position(), {0, 1.5f, 10}), 0, 0.01f);
    runSeconds(1);
    EXPECT_NEAR(rising->object().position().y, 2, 0.02f);
}

TEST_F(Movers, ASineShotSwaysOnTopOfItsStraightFlight) {
    const auto shot = fire("LinearMovementHandler: {as: SineMovementHandler}");
    float left = 0, right = 0;
    // Fifteen frames make half a second, in which the straight flight covers 5 units and the shot
    // sways once to each side. Each side lasts half of that, so it swings out by 2.5 * 0.588 =
    // 1.47 and comes back.
    for (int frame = 0; frame < 15; ++frame) {
        runFrames();
        left = std::min(left, shot->object().position().x);
        right = std::max(right, shot->object().position().x);
    }
    // Over a whole sway of 60 degrees, its cosine averages 0.744 and its sine 0.588 to either side.
    EXPECT_NEAR(right - left, 1.47f, 0.1f);
    // The sway adds its own forward part to the flight, 5 * 0.744 = 3.72, so the shot is 8.72
    // units out.
    EXPECT_NEAR(distance(shot->object().position(), {0, 0.5f, 5 * 1.744f}), 0, 0.05f);
}

TEST_F(Movers, HomingTurnsAtItsRateWithinItsConeOnly) {
    // Half a second of turning gives 22.5 degrees, a rate of 45 a second. The cone ends between 59
    // and 61 degrees. At a distance of 1000 the bearing hardly changes while the shot flies.
    for (const auto& [bearing, turned] : {std::pair{59.0f, 22.5f}, std::pair{61.0f, 0.0f}}) {
        const auto target = enemy({0, 0, 1000});
        const auto shot = fire("LinearMovementHandler: {as: HomingMovementHandler}", target);
        runFrames();
        target->setPosition(Quat::angleAxis(bearing, Vec3::up()) * Vec3{0, 0, 1000});
        runSeconds(0.5f);
        EXPECT_NEAR(yawOf(shot), turned, 0.1f) << bearing;
    }
}

TEST_F(Movers, AHomingSwitchLastsOneFlightWhetherOrNotItHasSwitched) {
    const auto target = enemy({1000, 0, 0});
    // The first flight ends before the switch at 0.5 seconds, the second after it. Either way the
    // next flight lasts a full second and must go straight at the usual speed: a switch left over
    // would turn it aside, and the speed of 5 would halve its way.
    for (const auto& [flightSeconds, yaw] : {std::pair{0.2f, 0.0f}, std::pair{0.8f, 90.0f}}) {
        const auto shot = fire();
        const auto homingSwitch = shot->object().add<HomingSwitch>();
        homingSwitch->SwitchTime = 0.5f;
        homingSwitch->TargetToSwitchTo = target;
        homingSwitch->BulletsSpeedToSet = 5;
        runSeconds(flightSeconds);
        EXPECT_NEAR(yawOf(shot), yaw, 1);

        shot->object().setActive(false);
        shot->object().setActive(true);
        shot->object().setPosition({0, 0.5f, 0});
        shot->setTarget(kAhead);
        runSeconds(1);
        EXPECT_NEAR(distance(shot->object().position(), {0, 0.5f, 10}), 0, 0.01f);
    }
}

TEST_F(Movers, AThrowLandsAtItsPointOrAtItsLongestReach) {
    struct Case {
        float wanted, reach, apex;
    };
    // The arc grows with the distance: 5 of 10 units is half way between the heights 2 and 4,
    // hence 3. A throw at 30 is cut to the longest reach of 10 and flies the highest arc.
    for (const Case& each : {Case{5, 5, 3}, Case{30, 10, 4}}) {
        const auto stone = spawn(
            "{SphereCollider: {}, RigidBody: {}, "
            "PhysicsLauncher: {maxDistance: 10, minArcHeight: 2, maxArcHeight: 4}}");
        stone->find<PhysicsLauncher>()->setTarget(Vec3{each.wanted, 0, 0});
        float apex = 0;
        // The stone starts at height 0, so a frame has to run before the landing test means
        // anything.
        do {
            runFrames();
            apex = std::max(apex, stone->position().y);
        } while (stone->position().y > 0);
        EXPECT_NEAR(apex, each.apex, 0.1f);
        EXPECT_NEAR(stone->position().x, each.reach, 0.2f);
        destroyNow(stone);
    }
}

TEST_F(Movers, MissilesOfAVolleyBowOutInPairsAndMeetOnTheGround) {
    // The first two missiles fly without a bow, and the next two bow out by the amplitude of 2 to
    // opposite sides.
    const float widest[] = {0, 0, -2, 2};
    for (int number = 0; number < 4; ++number) {
        const auto shot = bullet("LinearMovementHandler: remove, MissileLauncher: {maxDistance: 20, amplitude: 2}");
        shot->init(0.5f, 1, 10, DamageType::TYPE_DEFAULT, {}, number);
        shot->setTarget(Vec3{10, 0, 0});
        float bow = 0;
        ASSERT_TRUE(runUntil([&] {
            // Keeps the widest offset together with its sign, since the side matters as well as
            // the size.
            if (const float side = shot->object().position().z; std::abs(side) > std::abs(bow)) bow = side;
            return shot->getMovementHandler()->hasReachedTarget();
        }));
        EXPECT_NEAR(bow, widest[number], 0.02f) << number;
        EXPECT_NEAR(distance(shot->object().position(), {10, 0, 0}), 0, 0.15f) << number;
    }
}

TEST_F(Movers, InstantRaysFanOutAsFarAsTheWeaponReachesWithEachFlightsDamage) {
    defineWeapon(WeaponIds::WEAPON_TURRET_TESLA, "{range: 8}");
    // The outer two stand at 45 degrees to either side, the very edges of the 90 degree fan, and
    // about 5.7 units away. The third is straight ahead, but its near face at 8.5 is beyond the
    // weapon's range of 8.
    const auto left = enemy({-4, 0, 4}), right = enemy({4, 0, 4}), tooFar = enemy({0, 0, 9});
    const auto shot = fire(
        "LinearMovementHandler: {as: InstantHitHandler, weaponId: WEAPON_TURRET_TESLA, "
        "hitSpreadAngle: 90}, BulletHandler: {maxLife: 0.1}");
    runSeconds(0.3f);
    EXPECT_EQ(healthOf(left), 90);

    // The first flight is over after 0.1 seconds, so the same shot can be sent out again. Its new
    // damage of 25 must replace the old 10, which takes the health from 90 to 65.
    shot->object().setActive(true);
    shot->init(0, 1, 25, DamageType::TYPE_DEFAULT, {}, 0);
    runSeconds(0.3f);
    EXPECT_EQ(healthOf(left), 65);
    EXPECT_EQ(healthOf(right), 65);
    EXPECT_EQ(healthOf(tooFar), 100);
}

TEST_F(Movers, TheShotOfEveryTurretRobotAndEnemyHitsATargetThatStandsStill) {
    ground();
    for (const WeaponSpecs& weapon : WeaponConfig::getSpecsList()) {
        const std::string id = enumName(weapon.id);
        // Melee weapons fire no shot, and weapons with a skill of their own are left out here too.
        if (weapon.isMeleeAttack || weapon.WeaponSkill) continue;
        const bool isHostile = id.starts_with("WEAPON_NPC");
        const auto target = unit(isHostile ? "Ally" : "Enemy", {3, 0, 4}, "scale: [1, 2, 1]");
        // The shooter is turned by 37 degrees, which is the bearing of a target 3 to the side and
        // 4 ahead. For weapons of enemies the two sides swap roles.
        const auto shooter = unit(isHostile ? "Enemy" : "Ally", {},
                                  "turn: 37, children: [{name: Muzzle, at: [0, 1, 0.6]}], "
                                  "ShootingHandler: {bulletSpawn: ./Muzzle, weaponId: " +
                                      id + "}");
        shooter->find<AttackHandler>()->setTarget(target);
        EXPECT_TRUE(runUntil([&] { return healthOf(target) < 100; }, 6)) << id;
        destroyNow(shooter);
        destroyNow(target);
        // Gives shots still in the air time to end before the next pair takes the same places.
        runSeconds(2);
    }
}

}  // namespace
}  // namespace corvane
