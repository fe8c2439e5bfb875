/*
 * Performs boss attacks written as short YAML texts and checks the bullets that result: where they
 * appear, their headings and speeds, how long the action takes, and what it leaves in the pool, in
 * the animator or on the ground. The tests share the boss, the hero, the current action and the
 * count of ends that come with AttackTest. Time passes only when a test runs it, so a check right
 * after perform sees the first shot, and timeToEnd both advances the game and measures. Several
 * tests switch bullets off and fire again, to show that a reused body carries nothing over from
 * its last flight.
 */
#include "attack_test.h"
#include "combat/movement/homing_movement_handler.h"
#include "combat/projectiles/freezing_bullet_handler.h"
#include "engine/render/line_renderer.h"

namespace corvane {
namespace {

using BulletPatterns = AttackTest;
using BulletFans = AttackTest;
using SingleShots = AttackTest;
using Degrees = std::vector<int>;

// Four corners lie at radius 3 with two bullets on each side between them, which makes 4 + 4 * 2 =
// 12. The places listed are two neighbouring corners, the two bullets between them, and one bullet
// of the next side.
TEST_F(BulletPatterns, LieOnAPolygonWhoseCornersAreWholeDegreesApart) {
    perform("{type: BulletPatternShootAction, PatternSidesCount: 4, NumberOfShots: 1}");
    EXPECT_EQ(bullets().size(), 12u);
    for (const Vec3 place : {Vec3{0, 0.5f, 3}, {1, 0.5f, 2}, {2, 0.5f, 1}, {3, 0.5f, 0}, {-1, 0.5f, 2}}) {
        EXPECT_TRUE(hasBulletAt(place));
    }

    perform("{type: BulletPatternShootAction, PatternSidesCount: 7, PatternBulletsCount: 0, PatternRadius: 10}");
    // The first twelve are still in the air, and seven bare corners join them.
    EXPECT_EQ(bullets().size(), 19u);
    // 360 / 7 is cut to 51 degrees, so the seventh corner is at 6 * 51 = 306: x = 10 * sin 306 =
    // -8.09 and z = 10 * cos 306 = 5.878. Unrounded steps would put it near 308.6 degrees and miss
    // this place.
    EXPECT_TRUE(hasBulletAt({-8.09f, 0.5f, 5.878f})) << "the last corner is at 306 degrees";
}

TEST_F(BulletPatterns, TurnTheSameWayForAHeroOnEitherSide) {
    hero->setPosition({-20, 0, 0});
    perform("{type: BulletPatternShootAction}");
    // The hero stands on the negative x side, yet a bullet is expected on the positive one.
    EXPECT_TRUE(hasBulletAt({3, 0.5f, 0}));
}

TEST_F(BulletPatterns, FlyAtTheHeroAsOneFigure) {
    perform("{type: BulletPatternShootAction, PatternBulletsCount: 1, NumberOfShots: 2, ShootInterval: 2}");
    runSeconds(3.2f);
    EXPECT_FLOAT_EQ(healthOf(hero), 100 - 6 * difficulty) << "the leading corner hits";
    EXPECT_EQ(bullets().size(), 5u);
    // Two shots two seconds apart take 4 seconds, of which 3.2 have passed: the interval after the
    // last shot is waited out too.
    EXPECT_NEAR(timeToEnd(), 0.8f, 0.1f);
}

TEST_F(BulletPatterns, CircleTheBossAndThenLeaveTheirPoolWhole) {
    perform(
        "{type: BulletPatternShootAction, PatternSidesCount: 1, PatternBulletsCount: 1, NumberOfShots: 1,"
        " StickToParent: true, PatternRotationSpeed: 90}");
    const Ref<BulletHandler> bullet = bullets().at(0);
    boss->setPosition({10, 0, 0});
    runSeconds(1);
    // The bullet started 3 ahead of the boss. A quarter turn in one second brings it to his right,
    // and the circle has moved along with him to x = 10, hence 13.
    EXPECT_LT(distance(bullet->object().position(), {13, 0.5f, 0}), 0.2f);

    runSeconds(9.3f);
    // The reference must still hold: the bullet goes back to the pool before the objects that
    // carried it are destroyed, and is not destroyed with them.
    ASSERT_TRUE(bullet);
    EXPECT_FALSE(bullet->object().isActive());
    EXPECT_EQ(bullet->object().parent()->name(), "PoolContainer_PoolIds");
    EXPECT_FALSE(SceneObject::findByName("BulletsParent") || SceneObject::findByName("RotationParent"));
}

TEST_F(BulletPatterns, DieWithTheBossWithoutShorteningTheirNextFlight) {
    perform("{type: BulletPatternShootAction, NumberOfShots: 1, StickToParent: true}");
    runSeconds(0.5f);
    hit(boss, 1000);
    runSeconds(0.4f);
    // The bullets outlive the boss for a moment: they are all there 0.4 seconds after the hit and
    // gone by 0.6.
    EXPECT_EQ(bullets().size(), 9u);
    runSeconds(0.2f);
    EXPECT_TRUE(bullets().empty());

    // A new boss fires while the bullets of the dead one lie in the pool. If the shortened life
    // stayed with a reused bullet, the fan would be gone before the two seconds are over.
    boss = enemy();
    perform("{type: BulletSpreadShootAction}");
    runSeconds(2);
    EXPECT_EQ(bullets().size(), 3u);
}

TEST_F(BulletFans, AreCentredOnTheHeroAndFollowEachOther) {
    perform("{type: BulletSpreadShootAction, PatternBulletsCount: [3, 4], AngularSpread: 20}");
    EXPECT_EQ(headings(), (Degrees{-20, 0, 20}));
    EXPECT_TRUE(hasBulletAt({0, 1, 4}));
    EXPECT_NEAR(timeToEnd(), 2, 0.1f);
    // The second fan of four adds -30, -10, 10 and 30 to the -20, 0 and 20 of the first, which are
    // still flying. An even fan has no bullet on the centre line.
    EXPECT_EQ(headings(), (Degrees{-30, -20, -10, 0, 10, 20, 30}));
}

TEST_F(BulletFans, HomeOnAHeroWhoStepsAside) {
    perform("{type: HomingBulletsShootAction}");
    hero->setPosition({5, 0, 20});
    runSeconds(4);
    EXPECT_NEAR(healthOf(hero), 100 - 18 * difficulty, 0.01f);
}

TEST_F(BulletFans, HomeOnlyAfterTheirStraightFlightAndOnlyOnThatFlight) {
    perform("{type: BulletSpreadHomingShootAction, BulletsCount: 2, PreHomingTimeMin: 1, PreHomingTimeMax: 1}");
    runSeconds(0.9f);
    // The action ends once it has fired and does not wait for its bullets to turn.
    EXPECT_EQ(ends, 1);
    const auto fan = bullets();
    EXPECT_NEAR(headingOf(fan.at(1)), 22.5f, 0.1f);
    fan.at(0)->object().setActive(false);
    runSeconds(0.6f);
    // Ten units out at 22.5 degrees is (3.8, 9.2). The hero is 10.8 further on and 3.8 to the
    // left, an angle of about -19.5 degrees.
    EXPECT_NEAR(headingOf(fan[1]), -19.5f, 1) << "from (3.8, 9.2) towards the hero";
    fan[1]->object().setActive(false);

    perform("{type: BulletSpreadShootAction, PatternBulletsCount: [2], AngularSpread: 40}");
    runSeconds(2);
    // Two seconds is well past the homing delay of the earlier flight, so a reused bullet that
    // still homed would have left its course by now.
    EXPECT_EQ(headings(), (Degrees{-20, 20}));
}

TEST_F(BulletFans, SplitAboutTheirOwnCourseThoughThePoolHandsThemBack) {
    perform("{type: BulletsSplitShootAction, PatternBulletsCount: [2, 2, 3], AngularSpread: 20, SplitInterval: 0.5}");
    // The stop comes before either split. Both are still expected, at 0.5 and 1 second, so
    // splitting belongs to the bullets in flight.
    action->StopAction();
    runSeconds(0.7f);
    // The first pair flies at -10 and 10, and each splits into two that lie 10 degrees to either
    // side of its own course.
    EXPECT_EQ(headings(), (Degrees{-20, 0, 0, 20}));
    for (const Ref<BulletHandler>& bullet : bullets()) {
        // The two middle bullets are switched off before their second split, so that their bodies
        // can be handed out again.
        if (std::abs(headingOf(bullet)) < 1) bullet->object().setActive(false);
    }
    // Someone else's shot, in the body of a spent one.
    const Ref<BulletHandler> stranger =
        PoolConfig::getFromPool(PoolIds::POOLED_BOSS_DESERT_BULLET)->find<BulletHandler>();
    stranger->init(1, 0, 1, DamageType::TYPE_DEFAULT, {}, 0);
    stranger->setTarget(stranger->object().position() + Vec3::right());

    EXPECT_NEAR(timeToEnd(), 0.3f, 0.1f);
    // The bullet at -20 becomes -40, -20 and 0, and the one at 20 becomes 0, 20 and 40. The
    // stranger keeps its 90 and stays single; a split left over from the body's former flight
    // would add 70 and 110.
    EXPECT_EQ(headings(), (Degrees{-40, -20, 0, 0, 20, 40, 90}));
}

TEST_F(BulletFans, SweepBackAndForthEverSlowerAcrossWhereTheHeroStood) {
    perform("{type: BulletsBackForthSpreadAction}");
    // Moving the hero after the start shows that the sweep keeps the centre it took when it began.
    hero->setPosition({50, 0, 0});
    EXPECT_NEAR(timeToEnd(), 4.5f, 0.15f);

    // Seven headings go up in steps of 5, seven come back shifted by half a step, and the third
    // sweep has begun when the stream ends.
    const float expected[] = {-15, -10, -5, 0, 5, 10, 15, 17.5f, 12.5f, 7.5f, 2.5f, -2.5f, -7.5f, -12.5f, -15, -10};
    auto stream = bullets();
    ASSERT_EQ(stream.size(), std::size(expected));
    // The headings mean something only in the order of firing, so the bullets are sorted by the
    // time they were armed.
    std::ranges::sort(stream, {}, [](auto bullet) { return bullet->armedAt(); });
    for (std::size_t i = 0; i < stream.size(); ++i) {
        EXPECT_NEAR(headingOf(stream[i]), expected[i], 0.1f) << i;
        // Each bullet is 0.1 slower than the one before it, from 4 down to 2.5 for the sixteenth.
        EXPECT_NEAR(stream[i]->getMovementHandler()->speed, 4 - 0.1f * static_cast<float>(i), 0.001f) << i;
    }
}

TEST_F(BulletFans, FireAStreamOfOneAtFullSpeed) {
    perform("{type: BulletsBackForthSpreadAction, BulletsCount: 1, BulletsShootTime: 0.2}");
    timeToEnd();
    EXPECT_EQ(bullets().at(0)->getMovementHandler()->speed, 4);
}

TEST_F(SingleShots, FragShellsLeadTheHeroByASecondAndBurstOnTheGround) {
    letHeroRun({5, 0, 0});
    perform("{type: FragShotAction, NumberOfShots: 1, BulletsSpeed: 20}");
    action->AnimationEvent("MortarShot");
    // An event meant for another attack must not fire the shell.
    EXPECT_TRUE(bullets().empty());
    action->AnimationEvent("RightLaserShot");
    // The hero runs at 5 a second along x and is 20 away, so a second ahead he is at (5, 20).
    EXPECT_EQ(bullets().at(0)->getMovementHandler()->movementVector, (Vec3{5, 0.5f, 20}));
    EXPECT_NEAR(timeToEnd(), 0.5f, 0.1f);
    EXPECT_TRUE(runUntil([] { return bullets().size() == 8; }, 2));
}

TEST_F(SingleShots, OnlyTheLeftPistolCountsTowardsTheEnd) {
    perform("{type: PistolsShotAction, NumberOfDoubleShots: 1, SingleShotBullets: 2.5}");
    action->AnimationEvent("RightPistolShot");
    EXPECT_TRUE(hasBulletAt({1, 1, 0}));
    runSeconds(1);
    // A whole second after the right shot the action is still running, although one double shot
    // was asked for.
    EXPECT_EQ(ends, 0);
    action->AnimationEvent("LeftPistolShot");
    EXPECT_TRUE(hasBulletAt({-1, 1, 0}));
    EXPECT_NEAR(timeToEnd(), 0.5f, 0.1f);

    const Degrees scatter = headings();
    // The two shots give six bullets, three each: the 2.5 is rounded up.
    ASSERT_EQ(scatter.size(), 6u);
    // The headings come sorted, so a front below the back means that the bullets did not all leave
    // on one course.
    EXPECT_TRUE(scatter.front() >= -45 && scatter.front() < scatter.back() && scatter.back() <= 45);
}

TEST_F(SingleShots, AReusedShardForgetsWhetherItFlewStraightOrHomed) {
    const auto flyForASecond = [&](std::string_view yaml, Vec3 heroAt) {
        hero->setPosition(heroAt);
        perform(yaml);
        EXPECT_EQ(ends, 1);
        const Ref<FreezingBulletHandler> shard = findAny<FreezingBulletHandler>();
        EXPECT_EQ(shard->freezeDuration, 3);
        runSeconds(1);
        // Switching the shard off lets the next call get the same body back, which is what the
        // order straight, homing, straight relies on.
        shard->object().setActive(false);
        return shard->object().position();
    };
    const char* straight = "{type: FreezingProjectileAction, FreezeDuration: 3}";
    const char* homing = "{type: FreezingHomingProjectileAction, FreezeDuration: 3}";
    EXPECT_LT(distance(flyForASecond(straight, {0, 0, 20}), {0, 1, 8}), 0.25f);
    // The homing shard covers less ground in its second than the straight one, 7 against 8, and
    // sinks a little, so a mode left over from the flight before would show in the distance.
    EXPECT_LT(distance(flyForASecond(homing, {20, 0, 0}), {7, 0.86f, 0}), 0.25f);
    EXPECT_LT(distance(flyForASecond(straight, {-20, 0, 0}), {-8, 1, 0}), 0.25f);
}

TEST_F(SingleShots, AStopLeavesThePoseForTheNextActionToTakeHimOutOf) {
    const Ref<Animator> animator = boss->find<Animator>();
    // Both actions hold a pose of their own, and each is stopped while its pose is up.
    for (const char* yaml : {"{type: PistolsShotAction}", "{type: BulletsBackForthSpreadAction}"}) {
        perform(yaml);
        runSeconds(0.6f);
        const bool isPistols = std::string_view(yaml).find("Pistols") != std::string_view::npos;
        const char* pose = isPistols ? "Pistols" : "Eyes";
        ASSERT_TRUE(animator->isInState(pose)) << yaml;
        action->StopAction();
        runSeconds(1);
        EXPECT_TRUE(animator->isInState(pose)) << yaml << ": a stop sets no closing trigger";
        EXPECT_FALSE(animator->getBool(isPistols ? "ShootPistolsOff" : "EyesShootOff")) << yaml;

        // The next action must find its way from the held pose into its own, and back to Ready
        // once its shot is done.
        perform("{type: FragShotAction, NumberOfShots: 1}");
        runSeconds(0.5f);
        EXPECT_TRUE(animator->isInState("Frag")) << yaml;
        action->AnimationEvent("RightLaserShot");
        EXPECT_NEAR(timeToEnd(), 0.5f, 0.1f) << yaml;
        runSeconds(0.5f);
        EXPECT_TRUE(animator->isInState("Ready")) << yaml;
    }
}

TEST_F(AttackTest, NothingIsDrawnOnTheGroundWhereAVolleyAFanOrABreathGoes) {
    const std::size_t linesBefore = findEvery<LineRenderer>().size();
    for (const auto& [yaml, cue] : std::initializer_list<std::pair<const char*, const char*>>{
             {"{type: BulletPatternShootAction, NumberOfShots: 1}", ""},
             {"{type: BulletPatternShootAction, NumberOfShots: 1, BulletsSpeed: 0}", ""},
             {"{type: FragShotAction, NumberOfShots: 1}", "RightLaserShot"},
             {"{type: FreezingProjectileAction}", ""},
             {"{type: PistolsShotAction, NumberOfDoubleShots: 1}", "LeftPistolShot"},
             {"{type: BulletSpreadShootAction, PatternBulletsCount: [5], AngularSpread: 24}", ""},
             {"{type: BulletsBackForthSpreadAction, BulletsCount: 4, BulletsShootTime: 1}", ""},
             {"{from: Config/BossActions/Attacks/Breath, Duration: 1}", ""},
         }) {
        perform(yaml);
        // The attacks with an empty cue fire without an animation event.
        if (*cue) action->AnimationEvent(cue);
        std::size_t mostLines = 0;
        for (int frame = 0; frame < 90; ++frame) {
            // The greatest count over 90 frames is kept, so a line that shows for a moment and
            // vanishes is caught as well.
            mostLines = std::max(mostLines, findEvery<LineRenderer>().size());
            runFrames();
        }
        EXPECT_EQ(mostLines, linesBefore) << yaml;
        EXPECT_TRUE(runUntil([&] { return ends > 0; })) << yaml;
        runSeconds(2);
        // Bullets still in the air, such as those of speed 0, are cleared away before the next
        // attack starts.
        for (const Ref<BulletHandler>& bullet : bullets()) bullet->object().setActive(false);
    }
}

TEST_F(AttackTest, WhatCannotRunEndsAtOnce) {
    // The first four texts rule themselves out with a zero count or an empty list. Several of the
    // others run on the boss of the tests above, so here it is the body made by enemy() that lacks
    // what they need.
    boss = enemy({5, 0, 0});
    expectEachEndsAtOnce({
        "{type: BulletPatternShootAction, NumberOfShots: 0}",
        "{type: BulletPatternShootAction, PatternSidesCount: 0}",
        "{type: BulletSpreadShootAction, PatternBulletsCount: []}",
        "{type: BulletsSplitShootAction, PatternBulletsCount: []}",
        "{type: BulletsBackForthSpreadAction}",
        "{type: FragShotAction}",
        "{type: PistolsShotAction}",
        "{type: LaserAttackAction}",
        "{type: MortarAreaAttack}",
        "{type: BombThrowAction}",
        "{type: ConeBreathAction, Duration: 1}",
        "{type: ShockWaveAction}",
        "{type: RhinoChargeToPlayerAction}",
    });
}

TEST_F(AttackTest, WhatCannotRunOnAFullyFittedBossEndsAtOnceToo) {
    // A zero or negative shooting time is refused in the same way as a missing projectile.
    expectEachEndsAtOnce({
        "{type: FreezingProjectileAction, ProjectileId: POOLED_UNNASSIGNED}",
        "{type: FreezingHomingProjectileAction, ProjectileId: POOLED_UNNASSIGNED}",
        "{type: BulletsBackForthSpreadAction, BulletsShootTime: 0}",
        "{type: BulletsBackForthSpreadAction, BulletsShootTime: -1}",
    });
    // Without an animator he would never reach the event that throws the bomb in his hand.
    destroyNow(boss->find<Animator>());
    perform("{type: BombThrowAction}");
    EXPECT_EQ(ends, 1);
}

TEST_F(AttackTest, APatternWithoutCornersFiresNothingButTakesItsTime) {
    // Unlike a count of 0, which ends at once, a negative count of sides still goes through both
    // shots at a second each, and has no corner to put a bullet on.
    perform("{type: BulletPatternShootAction, PatternSidesCount: -1, NumberOfShots: 2}");
    EXPECT_TRUE(bullets().empty());
    EXPECT_NEAR(timeToEnd(), 2, 0.1f);
    EXPECT_TRUE(bullets().empty());
}

}  // namespace
}  // namespace corvane
