/*
 * Plays the rhino's and the frog's attacks against a live hero and checks damage, pushes, poses
 * and what a stop leaves behind. Beasts are spawned on the negative z side of home, where the hero
 * stands, so a push moves him towards greater z. A case gives the beast an action, runs until a
 * pose, some damage or the end shows up, and then reads the hero's damage. That damage adds up, so
 * cases with several rounds call resetHero between them, and loops destroy each beast before the
 * next is spawned.
 */
#include "combat/attack/attack_handler.h"
#include "combat/hero/player_controller.h"
#include "enemies/boss/rhino/rhino_contacts.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "level/difficulty/difficulty_manager.h"
#include "state/game_data.h"
#include "support/boss_test.h"

namespace corvane {
namespace {

class Beasts : public BossTest {
protected:
    Ref<SceneObject> spawnRhino(float distance) { return spawnBoss("Prefabs/Enemies/Beasts/Rhino", {0, 0, -distance}); }
    Ref<SceneObject> spawnFrog(float distance) { return spawnBoss("Prefabs/Enemies/Beasts/Frog", {0, 0, -distance}); }

    /// Aims for 0.5 s, charges for 2 s at 10 units a second, and is stunned for 1 s after a hit and 0.5 s otherwise.
    static AssetRef<BossAction> charge() {
        // The times are on the action's own clock, which counts 0.3 to the second: 0.15 is 0.5 s,
        // 0.6 is 2 s and 0.3 is 1 s. Each minimum equals its maximum, so that nothing is left to
        // chance and the cases can rely on exact times.
        return action(
            R"({type: RhinoChargeToPlayerAction, PreChargeTimeMin: 0.15, PreChargeTimeMax: 0.15, ChargeTimeMin: 0.6,
            ChargeTimeMax: 0.6, ChargeSpeedMin: 10, ChargeSpeedMax: 10, Damage: 20, InStunHitDamageMultiplier: 2,
            StunAfterCollisionTimeMin: 0.3, StunAfterCollisionTimeMax: 0.3, StunAfterFatigueTimeMin: 0.15,
            StunAfterFatigueTimeMax: 0.15})");
    }

    Ref<SceneObject> buildWall(Vec3 offset) {
        const Ref<SceneObject> wall = spawn("{name: Wall, LevelPiece: {}, BoxCollider: {size: [12, 8, 1]}}");
        wall->setPosition(home + offset);
        return wall;
    }

    static bool shows(Ref<SceneObject> boss, std::string_view pose) { return boss->find<Animator>()->getBool(pose); }
    // 1 is the ordinary value; the charge sets its InStunHitDamageMultiplier of 2 for as long as
    // the stun lasts.
    static float vulnerability(Ref<SceneObject> boss) {
        return boss->find<HealthHandler>()->StunModeHitDamageMultiplier();
    }
};

TEST_F(Beasts, AChargeHitsOncePushesTheHeroAndLeavesTheRhinoVulnerable) {
    const Ref<SceneObject> rhino = spawnRhino(12);
    perform(rhino, charge());
    runFrames(2);
    for (const auto& [name, reach] :
         {std::pair{"Arrow1", 1.0f}, {"Arrow2", 2.5f}, {"Arrow3", 3.0f}, {"Arrow5", 5.5f}}) {
        EXPECT_NEAR(rhino->findChild(name)->child(0).position().z - rhino->position().z, 1.9f * reach, 0.01f) << name;
    }

    // The limit of 2 s tells a hit from fatigue. After aiming for 0.5 s he needs at most 1.2 s for
    // the 12 units, whereas a charge that met nobody would not stun him before 2.5 s.
    ASSERT_TRUE(runUntil([&] { return shows(rhino, "IsStunned"); }, 2));
    runFrames();
    EXPECT_EQ(vulnerability(rhino), 2);
    EXPECT_TRUE(hero().find<AttackHandler>()->preventAttacks);
    EXPECT_NEAR(rhino->position().y, 0, 0.05f);

    ASSERT_TRUE(runToEnd(rhino, 1.1f));
    EXPECT_EQ(damageToHero(), 20);
    EXPECT_GE(hero().position().z - home.z, 2.3f);
    EXPECT_EQ(vulnerability(rhino), 1);
    EXPECT_FALSE(hero().find<AttackHandler>()->preventAttacks);
}

TEST_F(Beasts, EveryStepOfTheAimPutsTheRhinoBackInHisPreChargePose) {
    const Ref<SceneObject> rhino = spawnRhino(12);
    perform(rhino, charge());
    runFrames(2);
    Animator& animator = *rhino->find<Animator>();
    // The poses are swapped by hand in the middle of the aim, which lasts 0.5 s. Setting them once
    // at the start would not be enough to pass: the aim has to set them again as it goes on.
    animator.setBool("IsPreCharging", false);
    animator.setBool("IsCharging", true);
    runFrames(2);
    EXPECT_TRUE(shows(rhino, "IsPreCharging"));
    EXPECT_FALSE(shows(rhino, "IsCharging"));
}

TEST_F(Beasts, APlayerWhoDiesWhileBeingPushedFallsWhenThePushEnds) {
    const Ref<SceneObject> rhino = spawnRhino(16);
    const Ref<SceneObject> mate = instantiate(loadTemplate("Prefabs/Characters/Player"), home + Vec3{0, 0, -8});
    mate->setActive(true);
    perform(rhino, charge());
    // The component is on a player just while he is being pushed, so finding it marks the moment
    // to kill him. The death must neither keep the push going nor be lost when the push ends.
    ASSERT_TRUE(runUntil([&] { return static_cast<bool>(mate->find<RhinoCollisionMovingPlayer>()); }, 2));
    mate->find<HealthHandler>()->hurt(1e6f, rhino);
    runSeconds(1);
    EXPECT_FALSE(mate->find<RhinoCollisionMovingPlayer>());
    EXPECT_TRUE(mate->find<PlayerController>()->isPlayerDisabled());
    EXPECT_FALSE(mate->find<Collider>()->isEnabled());
}

TEST_F(Beasts, AWallStopsAChargeAndCancelsOneThatIsStillBeingAimed) {
    const Ref<SceneObject> rhino = spawnRhino(14);
    buildWall({0, 0, -5});
    perform(rhino, charge());
    // Up to 9 units at 10 a second after 0.5 s of aiming fit into 1.5 s; the stun of a charge that
    // ran its full time would come at 2.5 s.
    ASSERT_TRUE(runUntil([&] { return shows(rhino, "IsStunned"); }, 1.5f));
    ASSERT_TRUE(runToEnd(rhino));
    EXPECT_EQ(damageToHero(), 0);

    // Moves him up against the wall, so that he touches it while aiming. The end must then come
    // within 0.3 s, before the 0.5 s of aiming are over, and must take the pose and the arrows
    // with it.
    rhino->moveBy({0, 0, 0.2f});
    perform(rhino, charge());
    EXPECT_TRUE(runToEnd(rhino, 0.3f));
    EXPECT_FALSE(shows(rhino, "IsPreCharging") || rhino->findChild("Arrow1")->isActive());
}

// Aiming and charge both shorter than one step of the action's clock: the charge never starts, so its stun must be
// what takes the wall sensor away, or a wall touched while stunned would end the action a second time.
TEST_F(Beasts, AChargeShorterThanAClockStepTakesItsWallSensorAwayWithItsStun) {
    const Ref<SceneObject> rhino = spawnRhino(12);
    // A step of the clock is 0.01, so 0.005 and 0.004 are both less than one. The stun of 0.3
    // lasts 1 s, long enough to look for the sensor while he is still dazed.
    perform(rhino, action(R"({type: RhinoChargeToPlayerAction, PreChargeTimeMin: 0.005, PreChargeTimeMax: 0.005,
            ChargeTimeMin: 0.004, ChargeTimeMax: 0.004, StunAfterFatigueTimeMin: 0.3, StunAfterFatigueTimeMax: 0.3})"));
    ASSERT_TRUE(runUntil([&] { return shows(rhino, "IsStunned"); }, 1));
    EXPECT_FALSE(shows(rhino, "IsCharging"));
    EXPECT_FALSE(rhino->find<RhinoPreChargeCollisionDetectionHandler>());
}

TEST_F(Beasts, AChargePushesThePlayerItHitsRatherThanTheHero) {
    const Ref<SceneObject> rhino = spawnRhino(16);
    // The second player stands half-way between the rhino at -16 and the hero at 0, so the charge
    // meets him first.
    const Ref<SceneObject> mate = instantiate(loadTemplate("Prefabs/Characters/Player"), home + Vec3{0, 0, -8});
    mate->setActive(true);
    perform(rhino, charge());
    ASSERT_TRUE(runToEnd(rhino));
    EXPECT_GE(mate->position().z - home.z, -8 + 2.3f);
    EXPECT_NEAR(hero().position().z, home.z, 0.01f);
}

TEST_F(Beasts, AStoppedChargeOrBreathStartsAfreshTheNextTime) {
    // The daze is undone by its stop; the roar is left as it stands, for his next attack to take him out of.
    const std::tuple<AssetRef<BossAction>, const char*, bool> attacks[] = {
        {charge(), "IsStunned", false}, {action("Config/BossActions/Rhino/Breath"), "IsRoaring", true}};
    for (const auto& [attack, pose, keptByTheStop] : attacks) {
        const Ref<SceneObject> rhino = spawnRhino(8);
        // One clone serves both attempts. Anything the stopped first run left in the action would
        // therefore show in the second.
        const AssetRef<BossAction> own = cloneAsset(attack);
        for (int attempt = 0; attempt < 2; ++attempt) {
            resetHero();
            rhino->setPosition(home + Vec3{0, 0, -8});
            own->StartAction(rhino, hero());
            EXPECT_TRUE(runUntil([] { return damageToHero() > 0; }, 3)) << pose << attempt;
            ASSERT_TRUE(shows(rhino, pose));
            own->StopAction();
            EXPECT_EQ(shows(rhino, pose), keptByTheStop) << pose << attempt;
            runSeconds(1);
        }
        destroyNow(rhino);
    }
}

TEST_F(Beasts, TheBreathBurnsThroughItsAfterglowButNotThroughAWall) {
    const Ref<SceneObject> rhino = spawnRhino(9);
    perform(rhino, action("Config/BossActions/Rhino/Breath"));
    ASSERT_TRUE(runToEnd(rhino));
    // 0.55 on his clock is 55 frames, at 24 a second.
    EXPECT_NEAR(damageToHero(), 55 * 24 / 30.0f, 1);

    resetHero();
    buildWall({0, 0, -3});
    perform(rhino, action("Config/BossActions/Rhino/Breath"));
    ASSERT_TRUE(runToEnd(rhino));
    EXPECT_EQ(damageToHero(), 0);
}

TEST_F(Beasts, TheBreathIsStoppedEvenByWhatOtherCastsLookThrough) {
    const Ref<SceneObject> rhino = spawnRhino(9);
    // Such as a shot in flight.
    const Ref<SceneObject> shot = spawn("{layer: Ignore Raycast, SphereCollider: {radius: 0.5, trigger: true}}");
    // The ball hangs between the rhino at -9 and the hero. It is a trigger on a layer that
    // ordinary casts skip, and still it has to shield him completely.
    shot->setPosition(home + Vec3{0, 0.5f, -4});
    perform(rhino, action("Config/BossActions/Rhino/Breath"));
    ASSERT_TRUE(runToEnd(rhino));
    EXPECT_EQ(damageToHero(), 0);
}

TEST_F(Beasts, ABreathStartedAgainWhileTheLastFlameDiesDownBurnsToItsEnd) {
    const Ref<SceneObject> rhino = spawnRhino(6);
    const AssetRef<BossAction> breath = cloneAsset(action(
        R"({type: RhinoConeBreathAction, ConeLength: 11, ConeAngle: 22, PrepareToRoar: 0.05, Duration: 0.4,
            PostRoar: 0.05, DamagePerSecond: 24, StopParticlesAndDestroyAfterDelay: 0.5,
            FlameParticlesJungleTemplate: Effects/Rhino/Venom, FlameParticlesDesertTemplate: Effects/Rhino/Fire,
            FlameParticlesArcticTemplate: Effects/Rhino/Frost})"));
    int ends = 0;
    breath->ActionEnded.add(Callback<>::unowned([&] { ++ends; }));
    float damages[2] = {};
    for (float& damage : damages) {
        resetHero();
        breath->StartAction(rhino, hero());
        // The difference of the pointers is the round's index, so the first round waits for ends
        // to reach 1 and the second for 2. The loop has to go by reference for this to hold, and
        // ends is not zeroed in between.
        ASSERT_TRUE(runUntil([&] { return ends == &damage - damages + 1; }, 5));
        damage = damageToHero();
    }
    EXPECT_GT(damages[0], 0);
    // Had the delayed removal of the first flame taken the second with it, the second round would
    // have done clearly less damage.
    EXPECT_NEAR(damages[1], damages[0], 1);
}

TEST_F(Beasts, TheStompHitsAtItsFirstEventWhileItRunsWhenEverItComes) {
    const Ref<SceneObject> rhino = spawnRhino(3.5f);
    perform(rhino, action("Config/BossActions/Rhino/Stomp"));
    BossAction& stomp = *behaviour(rhino).runningAction();
    // Raised by hand right after the start, long before the clip would do so, and it hits at once.
    // The second event must add nothing, and one that comes after the stop must do no harm.
    stomp.AnimationEvent("RhinoStomp");
    const float factor = GameData::Instance()->GetDifficultyManager()->GetDamageCurveMultiplier();
    EXPECT_NEAR(damageToHero(), 36 * factor, 0.1f);
    stomp.AnimationEvent("RhinoStomp");
    EXPECT_NEAR(damageToHero(), 36 * factor, 0.1f);

    resetHero();
    stomp.StopAction();
    stomp.AnimationEvent("RhinoStomp");
    EXPECT_EQ(damageToHero(), 0);
}

TEST_F(Beasts, ARhinoLeftRoaringByAStoppedBreathStillStompsNext) {
    const Ref<SceneObject> rhino = spawnRhino(3.5f);
    perform(rhino, action("Config/BossActions/Rhino/Breath"));
    ASSERT_TRUE(runUntil([] { return damageToHero() > 0; }, 3));
    behaviour(rhino).runningAction()->StopAction();
    ASSERT_TRUE(shows(rhino, "IsRoaring"));

    resetHero();
    perform(rhino, action("Config/BossActions/Rhino/Stomp"));
    // No event is raised by hand here, so damage shows that the animator has left the roar and the
    // stomp's own clip has played.
    EXPECT_TRUE(runUntil([] { return damageToHero() > 0; }, 3));
}

TEST_F(Beasts, TheStompFallsOffWithDistance) {
    // The stomp grows with the difficulty curve's own factor for damage.
    const float factor = GameData::Instance()->GetDifficultyManager()->GetDamageCurveMultiplier();
    // Against the 36 dealt at 3.5 units, 24 is two thirds and 14.4 is 40 percent; at 9.2 he is out
    // of reach.
    for (const auto& [gap, damage] : {std::pair{6.5f, 24.0f}, {8.5f, 14.4f}, {9.2f, 0.0f}}) {
        resetHero();
        const Ref<SceneObject> rhino = spawnRhino(gap);
        perform(rhino, action("Config/BossActions/Rhino/Stomp"));
        ASSERT_TRUE(runToEnd(rhino));
        EXPECT_NEAR(damageToHero(), damage * factor, 0.1f) << gap;
        destroyNow(rhino);
    }
}

TEST_F(Beasts, TheTongueReelsInAHeroWithinReachAndMissesOneBeyond) {
    for (const auto& [gap, damage] : {std::pair{11.0f, 12.0f + 40}, {18.0f, 0.0f}}) {
        resetHero();
        const Ref<SceneObject> frog = spawnFrog(gap);
        perform(frog, action("Config/BossActions/Frog/Bite"));
        ASSERT_TRUE(runToEnd(frog));
        EXPECT_EQ(damageToHero(), damage);
        // Compares two truths: he must end within 6 units of the frog if he was hit, and must not
        // if he was missed.
        EXPECT_EQ(distance(hero().position(), frog->position()) < 6, damage > 0);
        destroyNow(frog);
    }
}

TEST_F(Beasts, AStoppedFrogLetsGoOfTheHeroAndComesDown) {
    const Ref<SceneObject> frog = spawnFrog(12);
    perform(frog, action("Config/BossActions/Frog/Bite"));
    ASSERT_TRUE(runUntil([] { return damageToHero() > 0; }, 2));
    behaviour(frog).stopCurrentAction();
    runSeconds(1.5f);
    // He began 12 units away, so the tongue may have pulled him less than 2 before the stop, and
    // must not go on pulling.
    EXPECT_GT(distance(hero().position(), frog->position()), 10);

    perform(frog, action("Config/BossActions/Frog/Leap"));
    runSeconds(0.7f);
    EXPECT_NEAR(frog->position().y, 6, 0.15f);
    behaviour(frog).stopCurrentAction();
    // No frame runs between the stop and this check, so the stop itself has to put the frog on the
    // ground.
    EXPECT_NEAR(frog->position().y, 0, 0.05f);
}

TEST_F(Beasts, TheLeapIsLimitedInRangeAndHurtsOnlyWhereItLands) {
    for (const auto& [gap, damage] : {std::pair{20.0f, 45.0f}, {23.0f, 0.0f}}) {
        resetHero();
        const Ref<SceneObject> frog = spawnFrog(gap);
        perform(frog, action("Config/BossActions/Frog/Leap"));
        ASSERT_TRUE(runToEnd(frog, 1.6f));
        // A leap covers 16 units at most. From 20 away it ends 4 short of the hero and hurts him;
        // from 23 it ends 7 short and does not.
        EXPECT_NEAR(frog->position().z - home.z, 16 - gap, 0.05f);
        EXPECT_EQ(damageToHero(), damage);
        destroyNow(frog);
    }
}

TEST_F(Beasts, TheVenomDealsItsSecondsDamageAndTheChaseLeavesClouds) {
    const Ref<SceneObject> frog = spawnFrog(7);
    perform(frog, action("{type: FrogPoisonAttackAction, AttackConeAngle: 60, DamagePerSecond: 20}"));
    ASSERT_TRUE(runToEnd(frog));
    EXPECT_NEAR(damageToHero(), 20, 0.1f);

    frog->setPosition(home + Vec3{0, 0, -20});
    perform(frog, action("Config/BossActions/Frog/Chase"));
    ASSERT_TRUE(runToEnd(frog, 4));
    EXPECT_LE(distance(hero().position(), frog->position()), 9);
    EXPECT_GE(SceneObject::findAllByName("FrogPoisonCloud(Clone)").size(), 2u);
}

}  // namespace
}  // namespace corvane
