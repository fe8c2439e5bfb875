/*
 * Sets a boss near the hero, has him perform a single action and checks where he, the hero and the
 * summoned units end up. Two tests stand apart: there a bomb performs the kamikaze action itself.
 * Actions come either as inline YAML or as a shipped tactic with some settings replaced. Starting
 * an action and letting it run are separate steps, so a test can look at the state before the
 * first frame, stop the action midway or change the scene under it. Distances are mostly measured
 * from the hero's starting place, about which the scene is laid out.
 */
#include "combat/explosives/self_exploder.h"
#include "combat/movement/movement_handler.h"
#include "combat/movement/target_chase_handler.h"
#include "enemies/ai_handler.h"
#include "enemies/boss/hook/hook_movement.h"
#include "enemies/kinds/healing_drone_ai.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/button.h"
#include "support/boss_test.h"

namespace corvane {
namespace {

// Shared helpers for naming a tactic, finding what it summoned and reading whether the hero may
// attack.
class Tactics : public BossTest {
protected:
    // The changes are spliced into the same mapping as the base, so tactic("Hook",
    // "SpreadDistance: 2") becomes {from: Config/BossActions/Tactics/Hook, SpreadDistance: 2}.
    // Without changes a comma is left before the closing brace, which a YAML flow mapping allows.
    static AssetRef<BossAction> tactic(const std::string& name, const std::string& changes = "") {
        return action("{from: Config/BossActions/Tactics/" + name + ", " + changes + "}");
    }
    // Copies of a prefab carry its name plus "(Clone)", so the caller passes the bare prefab name.
    static std::vector<Ref<SceneObject>> summoned(const std::string& name) {
        return SceneObject::findAllByName(name + "(Clone)");
    }
    // The attack button stands for the hero's ability to attack. It is looked up afresh at each
    // call and must exist in the scene, as the result is dereferenced directly.
    static bool canAttack() { return SceneObject::findByName("AttackButton")->find<Button>()->isInteractable(); }
    // Fills the boss's table with this one action, so that his own choice falls on it again after
    // it ends. Tests use it where the second call matters, while perform starts an action once.
    void repeat(Ref<SceneObject> boss, AssetRef<BossAction> what) {
        giveTable(boss, BossFightConfig::of({.BossAction = std::move(what)}));
    }
};

// The boss starts 14 units from the hero and a quarter turn off, so the turn and the walk each
// have something to do.
TEST_F(Tactics, ABossTurnsToTheHeroAndWalksUpToHim) {
    const Ref<SceneObject> boss = spawnBoss(kFinalBoss, {0, 0, -14});
    boss->setEulerAngles({0, -90, 0});
    EXPECT_NEAR(BossAction::getParentTargetAngle(*boss, hero()), 90, 0.01f);
    // Its steps of some seven degrees land within the band of six either side of the hero.
    perform(boss, action("{type: RotateToPlayerAction, RotationDegreesPerSecond: 200, MinAngleDifference: 6}"));
    // A quarter turn at 200 degrees per second takes 0.45 seconds, well inside the limit of one
    // second.
    ASSERT_TRUE(runToEnd(boss, 1));
    EXPECT_NEAR(BossAction::getParentTargetAngle(*boss, hero()), 0, 6);

    perform(boss, action("{type: MoveToPlayerAction}"));
    ASSERT_TRUE(runToEnd(boss, 4));
    // Half a second at speed 2 passes while he slows down.
    EXPECT_NEAR(distance(boss->position(), home), 7, 0.3f);
    // At 7 units he already stands closer than the point where the first walk began to slow, about
    // 8, so a second walk has nothing to do and is over before a frame has run.
    perform(boss, action("{type: MoveToPlayerAction}"));
    EXPECT_FALSE(isActing(boss));
}

// Stopping a walk midway takes the chase component off the boss but leaves the animator's walking
// value as it was; nothing in the stop resets it.
TEST_F(Tactics, AStoppedWalkKeepsItsGaitAndAQuickTurnerSwingsPastTheHero) {
    const Ref<SceneObject> boss = spawnBoss(kFinalBoss, {0, 0, -30});
    perform(boss, action("{type: MoveToPlayerAction}"));
    runSeconds(1);
    behaviour(boss).stopCurrentAction();
    runFrames(2);
    EXPECT_FALSE(boss->find<TargetChaseHandler>());
    EXPECT_EQ(boss->findInChildren<Animator>()->getFloat("WalkFrontBack"), 1);

    // A quarter turn a frame, against a band of one degree either side of the hero that starts half a turn away.
    boss->setEulerAngles({0, -45, 0});
    // The setting is in degrees per second, so a step of 90 degrees a frame is written as 90 times
    // the frame cap.
    perform(boss,
            action(fmt::format("{{type: RotateToPlayerAction, RotationDegreesPerSecond: {}}}", 90 * Time::frameCap())));
    // The turn must still be running when the time is up: from 45 degrees on one side a step of 90
    // leads to 45 on the other, and the next one back again.
    EXPECT_FALSE(runToEnd(boss, 1));
    // The sign depends on whether an odd or even number of steps was made, so the size of the
    // angle is compared.
    EXPECT_NEAR(std::abs(BossAction::getParentTargetAngle(*boss, hero())), 45, 0.1f);
}

// At 30 degrees per second the half second covers about 15 of the 90 degrees, so the stop falls in
// the middle of the turn. The body then holds its angle while the animation goes on.
TEST_F(Tactics, AStoppedTurnLeavesTheBossShufflingWhereHeStands) {
    const Ref<SceneObject> boss = spawnBoss();
    boss->setEulerAngles({0, -90, 0});
    perform(boss, action("{type: RotateToPlayerAction, RotationDegreesPerSecond: 30, MinAngleDifference: 6}"));
    runSeconds(0.5f);
    const Ref<Animator> animator = boss->findInChildren<Animator>();
    const float shuffle = animator->getFloat("WalkLeftRight");
    // Guards the comparison below: with a shuffle value near zero, an unchanged value would prove
    // nothing.
    ASSERT_GT(std::abs(shuffle), 0.5f);
    const float angleAtStop = BossAction::getParentTargetAngle(*boss, hero());
    behaviour(boss).stopCurrentAction();
    runSeconds(1);
    EXPECT_EQ(animator->getFloat("WalkLeftRight"), shuffle);
    EXPECT_TRUE(animator->isInState("Turning"));
    EXPECT_NEAR(BossAction::getParentTargetAngle(*boss, hero()), angleAtStop, 0.01f);
}

// The clean-up of a daze belongs to the action's normal end. A stop skips it, so the effect stays
// on and the animator is not told to leave the tired pose.
TEST_F(Tactics, AStoppedDazeLeavesTheBossDazed) {
    const Ref<SceneObject> boss = spawnBoss();
    perform(boss, action("{from: Config/BossActions/DeriziMoves/Rest}"));
    runSeconds(1);
    behaviour(boss).stopCurrentAction();
    // Leaves time for a clean-up that was merely late to show itself.
    runSeconds(4);
    const Ref<SceneObject> effect = SceneObject::findByName("ConfusedBossEffect(Clone)");
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->isActive());
    EXPECT_FALSE(boss->find<Animator>()->getBool("TiredOff"));
    EXPECT_FALSE(boss->find<Animator>()->isInState("Ready"));
}

TEST_F(Tactics, TheDazeEffectSitsOnTheNeckOrElseAtTheTopOfTheScene) {
    for (const auto& [model, neck] : {std::pair{kFinalBoss, "Spine4"}, {"Prefabs/Enemies/Jungle/Gorilla", ""}}) {
        const Ref<SceneObject> boss = spawnBoss(model);
        perform(boss, action("{from: Config/BossActions/DeriziMoves/Rest}"));
        // The effect is looked up right after the start, before a frame has passed, so its parent
        // is the one it was given when it was created.
        const Ref<SceneObject> effect = SceneObject::findByName("ConfusedBossEffect(Clone)");
        ASSERT_TRUE(effect) << model;
        // An effect at the top of the scene has no parent, so the holder may be null and its name
        // is read behind a check.
        const Ref<SceneObject> holder = effect->parent();
        EXPECT_EQ(holder ? holder->name() : "", neck) << model;
        destroyNow(boss);
        // An effect that hung on the neck has already gone with the boss; one at the top of the
        // scene has not. A leftover would be found by name in the next round and judged for the
        // wrong model.
        if (effect) destroyNow(effect);
    }
}

// The rock lies 8 units straight ahead of the hero on the z axis, exactly where the first spot
// would be. The boss lands on the diagonal instead: 5.657 along both x and z, which is again 8
// units from the hero, since 8 / √2 = 5.657.
TEST_F(Tactics, ATeleportTakesTheFirstFreeSpotAndCompletesThoughStopped) {
    spawn("{name: Rock, at: [500, 0, 508], BoxCollider: {}}");
    const Ref<SceneObject> boss = spawnBoss();
    perform(boss, tactic("Teleport", "MinDistanceFromPlayer: 8"));
    // The stop comes before a single frame has run, yet the teleport has to finish and report its
    // end.
    behaviour(boss).stopCurrentAction();
    ASSERT_TRUE(runToEnd(boss, 2));
    EXPECT_LT(distance(boss->position(), home + Vec3{5.657f, 0, 5.657f}), 0.05f);
}

// The first throw is too short to reach the hero, which leaves a used hook behind; the second has
// its normal length and catches him.
TEST_F(Tactics, AHookReelsTheHeroInWithHisAttackLockedAndForgetsEarlierThrows) {
    const Ref<SceneObject> boss = spawnBoss();
    perform(boss, tactic("Hook", "SpreadDistance: 2"));
    const Ref<HookMovement> missed = findAny<HookMovement>();
    // The line is still spreading here, so the new distance is refused with a log message.
    missed->SetGrabDistance(1);
    EXPECT_TRUE(wasLogged("Don't change values while script is spreading or shrinking line"));
    ASSERT_TRUE(runToEnd(boss));
    runSeconds(0.2f);
    // Height is dropped from the comparison, as the question is whether the short hook pulled him
    // along the ground.
    EXPECT_EQ(hero().position().flat(), home);
    missed->StartSpreading(boss, Vec3::right());
    // A listener kept from the earlier throw would react to a grab that belongs to a later one.
    EXPECT_FALSE(missed->OnPlayerGrab.hasListeners());
    missed->object().setActive(true);

    perform(boss, tactic("Hook"));
    // The lock has to be seen before the release is awaited. He can attack before the grab too, so
    // waiting for the release alone would succeed at once.
    ASSERT_TRUE(runUntil([] { return !canAttack(); }, 1));
    ASSERT_TRUE(runUntil([] { return canAttack(); }, 1));
    EXPECT_LT(distance(hero().position(), boss->position()), 8);
}

TEST_F(Tactics, AHookThrownAgainKeepsItsColliderWhereItsLastLineEnded) {
    const Ref<SceneObject> boss = spawnBoss();
    perform(boss, tactic("Hook", "SpreadDistance: 2"));
    const Ref<HookMovement> hook = findAny<HookMovement>();
    ASSERT_TRUE(runToEnd(boss));
    const BoxCollider& box = *hook->find<BoxCollider>();
    // A copy, whereas box is a reference, so the comparison at the end sets the old centre against
    // the collider's current one.
    const Vec3 lastEnd = box.center();
    // Makes sure that the first throw moved the collider; otherwise an unchanged centre would say
    // nothing.
    ASSERT_GT(lastEnd.z, 0.1f);
    hook->StartSpreading(boss, Vec3::right());
    EXPECT_EQ(box.center(), lastEnd);
}

// From 3 units away the hook meets the hero almost at once, while its line still has few points.
// The number of points is therefore followed over 30 frames.
TEST_F(Tactics, AHookThatTouchesTheHeroAtOnceGrowsToItsGrabLengthAsItRetracts) {
    const Ref<SceneObject> boss = spawnBoss(kFinalBoss, {0, 0, -3});
    perform(boss, tactic("Hook"));
    const LineRenderer& line = *findAny<HookMovement>()->find<LineRenderer>();
    std::vector<int> counts;
    for (int frame = 0; frame < 30; ++frame) {
        // Sampled before the frame runs, so the first entry shows the line as the start of the
        // action left it.
        counts.push_back(line.positionCount());
        runFrames();
    }
    const auto longest = std::ranges::max_element(counts);
    // The search returns the first of the longest entries, so what precedes it is shorter. If the
    // line had its full 4 points from the start, the range would be empty, the iterator would
    // point at that first entry, and the check would fail.
    EXPECT_LT(*std::ranges::max_element(counts.begin(), longest), 4);
    EXPECT_EQ(*longest, 4);
}

// The boss calls the drone through his table, so he goes on trying after it dies, and a dead drone
// is brought back instead of a second one being made.
TEST_F(Tactics, TheDroneHealsAndTheSameOneComesBack) {
    const Ref<SceneObject> boss = spawnBoss();
    boss->find<HealthHandler>()->setHealth(100);
    repeat(boss, tactic("CallDrone"));
    runSeconds(1.2f);
    EXPECT_EQ(boss->find<HealthHandler>()->getHealth(), 115);

    const Ref<HealingDroneAI> drone = findAny<HealingDroneAI>();
    drone->find<HealthHandler>()->hurt(1000, &hero());
    runSeconds(0.3f);
    // Comparing the whole list shows both that the old drone is back and that no other stands
    // beside it.
    EXPECT_EQ(findEvery<HealingDroneAI>(), std::vector{drone});
    EXPECT_TRUE(drone->object().isActive());

    // Switched off but alive, it is still there as far as the boss can tell.
    drone->object().setActive(false);
    runSeconds(0.3f);
    EXPECT_FALSE(drone->object().isActive());
}

// The first wave names no enemy types and ends in a logged message; the second must still be
// fielded. The boss stands 30 units off, so he cannot be counted on the ring of 9.
TEST_F(Tactics, MobsSurroundTheHeroAndAWaveThatThePlanetCannotFieldIsSkipped) {
    const Ref<SceneObject> boss = spawnBoss(kFinalBoss, {0, 0, -30});
    perform(boss, tactic("CallPack",
                         "Waves: [{MobsToSpawn: 2}, {MobsToSpawn: 3, SpawnDistanceFromPlayer: 9,"
                         " EnemyTypes: [ENEMY_TYPE_INFANTRY]}]"));
    EXPECT_TRUE(wasLogged("[BOSS SPAWN MOBS SKILL]"));
    // Accepts mobs between 8.2 and 9.8 units from the hero's starting place, which leaves room for
    // small movements.
    const auto isOnRing = [&](Ref<AIHandler> mob) {
        return std::abs(distance(mob->object().position(), home) - 9) < 0.8f;
    };
    EXPECT_EQ(std::ranges::count_if(findEvery<AIHandler>(), isOnRing), 3);
}

// The box on the pickup layer reaches 30 units to each side of the hero, so the whole ring of 9
// lies under it and no mob finds a place there.
TEST_F(Tactics, CoinsOnTheGroundKeepMobsAndKamikazesOffIt) {
    spawn("{at: [500, 0.5, 500], layer: Pickup, BoxCollider: {size: [60, 1, 60]}}");
    const Ref<SceneObject> boss = spawnBoss(kFinalBoss, {0, 0, -30});
    perform(boss, tactic("CallPack",
                         "Waves: [{MobsToSpawn: 3, SpawnDistanceFromPlayer: 9, EnemyTypes: [ENEMY_TYPE_INFANTRY]}]"));
    const auto isOnRing = [&](Ref<AIHandler> mob) {
        return std::abs(distance(mob->object().position(), home) - 9) < 0.8f;
    };
    EXPECT_EQ(std::ranges::count_if(findEvery<AIHandler>(), isOnRing), 0);

    // Kamikazes appear around the boss, not around the hero. At 30 units he stood on the edge of
    // the box, at 10 he is well within it.
    boss->setPosition(home + Vec3{0, 0, -10});
    perform(boss, tactic("CallKamikazes", "NumberOfKamikazesInWave: 1, NumberOfWaves: 1"));
    runSeconds(0.5f);
    // A kamikaze that was created but left switched off counts as not fielded.
    EXPECT_TRUE(summoned("Kamikaze").empty() || !summoned("Kamikaze")[0]->isActive());
}

// Five are asked for and the call is repeated for a second, yet two guards exist. They also start
// with four times their usual health.
TEST_F(Tactics, ThereAreNeverMoreThanTwoRoyalGuards) {
    repeat(spawnBoss(), tactic("CallGuards", "NumberOfGuards: 5"));
    runSeconds(1);
    ASSERT_EQ(summoned("Guard").size(), 2);
    const HealthHandler& health = *summoned("Guard")[0]->find<HealthHandler>();
    EXPECT_EQ(health.getMaxHealth(), 4 * health.getInitialHealth());
}

TEST_F(Tactics, KamikazesComeFromAfarAndNoWaveFollowsTheBosssDeath) {
    const Ref<SceneObject> boss = spawnBoss();
    perform(boss, tactic("CallKamikazes", "NumberOfKamikazesInWave: 1, WaveInterval: 12"));
    ASSERT_EQ(summoned("Kamikaze").size(), 1);
    EXPECT_GT(distance(summoned("Kamikaze")[0]->position(), home), 9);
    // Takes the boss out of the way, so that the kamikaze is not held up by his body.
    boss->moveBy({30, 0, 0});
    // The limit of 11 seconds lies below the wave interval of 12, so the empty list is seen before
    // a second wave could fill it again.
    ASSERT_TRUE(runUntil([] { return summoned("Kamikaze").empty(); }, 11));
    EXPECT_GT(damageToHero(), 0);

    boss->find<HealthHandler>()->kill();
    // The second wave would have been due within these 12 seconds, so running out of time is the
    // expected result.
    EXPECT_FALSE(runUntil([] { return !summoned("Kamikaze").empty(); }, 12));
}

// No random delay brings the four in together, and the interval of 30 seconds keeps the next wave
// away for the 16.5 seconds that the test can last.
TEST_F(Tactics, KamikazesSetOffForTheHeroFromAroundTheBossWhoCalledThem) {
    const Ref<SceneObject> boss = spawnBoss();
    perform(boss, tactic("CallKamikazes", "NumberOfKamikazesInWave: 4, randomDelayInSpawn: 0, WaveInterval: 30"));
    runSeconds(0.5f);
    const std::vector<Ref<SceneObject>> kamikazes = summoned("Kamikaze");
    ASSERT_EQ(kamikazes.size(), 4u);
    // The gap is noted per kamikaze, because they start at different distances from the hero and
    // each has to shorten its own.
    std::vector<float> gaps;
    for (const Ref<SceneObject>& kamikaze : kamikazes)
        gaps.push_back(distance(kamikaze->position(), hero().position()));
    runSeconds(1);
    for (std::size_t i = 0; i < kamikazes.size(); ++i) {
        EXPECT_LT(distance(kamikazes[i]->position(), hero().position()), gaps[i]) << "kamikaze " << i;
    }
    // One that meets its boss's corner head on may stay pressed against it.
    EXPECT_TRUE(runUntil([] { return summoned("Kamikaze").size() < 4; }, 15));
}

// The bomb starts 2 units from the hero, within its trigger distance of 3, so its fuse of one
// second is lit straight away.
TEST_F(Tactics, AKamikazeThatStartsBesideTheHeroExplodesAndItsFuseDoesNotOutliveIt) {
    const Ref<SceneObject> bomb = spawn("{from: Prefabs/Enemies/Summons/Kamikaze, at: [500, 0, 498]}");
    const auto kamikaze = action("{type: KamikazeAction, MinTargetDistance: 3, DelayBeforeExplode: 1}");
    perform(bomb, kamikaze);
    // Switching it off and on stands for a bomb that is put away and used again. The old fuse must
    // not go off in the new life, so 1.5 seconds pass without an explosion.
    bomb->setActive(false);
    bomb->setActive(true);
    runSeconds(1.5f);
    ASSERT_TRUE(bomb->isActive());

    perform(bomb, kamikaze);
    // A new start lights a new fuse, and 0.2 seconds are added to its one second for the frames
    // around it.
    EXPECT_TRUE(runUntil([&] { return !bomb->isActive(); }, 1.2f));
}

// Sets the action's own trigger distance against the bounds of the chase. The hero stands 2 units
// away, inside the first (3) but outside the second (0.01), and the bomb must wait.
TEST_F(Tactics, AKamikazeOnItsWayGoesOffOnlyOnceItsChaseHasReachedTheHero) {
    const Ref<SceneObject> bomb = spawn("{from: Prefabs/Enemies/Summons/Kamikaze, at: [500, 0, 490]}");
    perform(bomb, action("{type: KamikazeAction, MinTargetDistance: 3}"));
    TargetChaseHandler& mover = *bomb->find<TargetChaseHandler>();
    mover.minDistance = TargetChaseHandler::kNoBound;
    mover.maxDistance = 0.01f;
    // Without speed the bomb cannot close the gap itself, so the outcome depends on the bounds
    // alone.
    mover.speed = 0;
    hero().setPosition(bomb->position() + Vec3{2, 0, 0});
    runSeconds(1.5f);
    EXPECT_TRUE(bomb->isActive());

    // Now 2 units lie within the bound, the chase counts as finished and the bomb goes off.
    mover.maxDistance = 3;
    EXPECT_TRUE(runUntil([&] { return !bomb->isActive(); }, 1));
}

// An action whose settings lack what it needs must end in its start, leaving the boss free for the
// next one.
TEST_F(Tactics, WhatLacksItsPartsEndsAtOnceAndSummonsNothing) {
    const Ref<SceneObject> boss = spawnBoss();
    // Units are counted by their health component, with the boss included, so a summoned unit of
    // whatever kind would raise the number.
    const std::size_t units = findEvery<HealthHandler>().size();
    for (const char* yaml : {
             "{type: TeleportAction, MaxDistanceFromPlayer: 5}",
             "{type: SpawnHealingDroneAction}",
             "{type: SpawnRoyalGuardsAction}",
             "{type: SpawnKamikazeAction, NumberOfKamikazesInWave: 2, NumberOfWaves: 1}",
             // Only a unit that carries an explosive can be one.
             "{type: KamikazeAction}",
         }) {
        const Vec3 before = boss->position();
        perform(boss, action(yaml));
        EXPECT_FALSE(isActing(boss)) << yaml;
        // Gives a late spawn or a late jump time to happen before the comparison.
        runSeconds(1);
        EXPECT_EQ(boss->position(), before) << yaml;
        EXPECT_EQ(findEvery<HealthHandler>().size(), units) << yaml;
    }
}

// Growth multiplies the current size by 1.5: from 2 to 3, then to 4.5. Had it started from the
// original size again, the second run would have stayed at 3.
TEST_F(Tactics, GrowthCompounds) {
    const Ref<SceneObject> boss = spawnBoss();
    boss->setLocalScale(Vec3::one() * 2);
    for (int i = 0; i < 2; ++i) {
        perform(boss, action("{type: ScaleSizeAction}"));
        runSeconds(1.2f);
    }
    EXPECT_EQ(boss->localScale(), Vec3::one() * 4.5f);
}

// Two runs at a factor of 1.5 give 2.25. The run clip starts at 1.2 and has to rise by the same
// factor, to 2.7, or the feet would slide.
TEST_F(Tactics, SpeedCompoundsAndTheLegsKeepPace) {
    const Ref<SceneObject> boss = spawnBoss("Prefabs/Enemies/Jungle/Gorilla");
    const float speed = boss->find<MovementHandler>()->speed;
    for (int i = 0; i < 2; ++i) {
        perform(boss, action("{type: ScaleSpeedAction}"));
        runFrames(1);
    }
    EXPECT_FLOAT_EQ(boss->find<MovementHandler>()->speed, speed * 2.25f);
    EXPECT_FLOAT_EQ(boss->findInChildren<ClipPlayer>()->speed("run"), 1.2f * 2.25f);
}

}  // namespace
}  // namespace corvane
