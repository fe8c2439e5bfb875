/*
 * Follows ordinary enemies through a life: they rise, choose a target, chase, attack, die and come
 * back as the same object. The tests take an enemy, let game time pass and read what its brain did
 * to the components beside it, namely movement, attack, clips, animator and rigid body. The hero
 * is the usual target, and allies are added where a choice between targets matters. Kills are
 * checked through the counts kept by the hub and the level's callback.
 */
#include "combat/attack/attack_handler.h"
#include "combat/attack/attack_target.h"
#include "combat/movement/movement_handler.h"
#include "combat/status/status_effect_handler.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/rigid_body.h"
#include "support/enemy_test.h"

namespace corvane {
namespace {

// Helpers for an enemy past its rise, an ally with chosen priorities, and a look at an enemy's
// target and clip.
class Brains : public EnemyTest {
protected:
    // Half a second after being taken an enemy still plays its rise, so tests that need it to act
    // wait a full second.
    Ref<SceneObject> risen(Vec3 at = {}) {
        const Ref<SceneObject> enemy = take(at);
        runSeconds(1);
        return enemy;
    }
    // The priorities become the body of the AttackTarget mapping: "attackerPriority: 2" gives
    // AttackTarget: {attackerPriority: 2}. Doubled braces are literal ones in fmt. The height of
    // the position is ignored and set to 0.
    Ref<SceneObject> ally(Vec3 at, std::string_view priorities) {
        return spawn(
            fmt::format("{{from: Prefabs/Fight/Ally, at: [{}, 0, {}], AttackTarget: {{{}}}}}", at.x, at.z, priorities));
    }
    // Null while the enemy has no target, so callers can test the result as a condition.
    static Ref<SceneObject> targetOf(Ref<SceneObject> enemy) { return enemy->find<AttackHandler>()->getTarget(); }
    static bool plays(Ref<SceneObject> enemy, std::string_view clip) {
        return enemy->find<ClipPlayer>()->isPlaying(clip);
    }
};

TEST_F(Brains, RiseOnTheSpotInEveryLifeAndThenGiveChase) {
    Ref<SceneObject> first;
    for (int life = 0; life < 2; ++life) {
        const Ref<SceneObject> enemy = take();
        if (life == 0) first = enemy;
        // The second round is about reuse. With a different object it would merely repeat the
        // first life.
        ASSERT_EQ(enemy, first);
        runSeconds(0.5f);
        EXPECT_TRUE(plays(enemy, "spawn"));
        // The chase leads along z, so an unchanged z shows that the enemy stays in place while it
        // rises.
        EXPECT_EQ(enemy->position().z, 0);
        EXPECT_TRUE(SceneObject::findByName("JungleSpawn(Clone)"));

        runSeconds(1.5f);
        EXPECT_TRUE(plays(enemy, "run"));
        EXPECT_GT(enemy->position().z, 2);
        slay(enemy);
        runSeconds(2);
    }
}

TEST_F(Brains, OfEveryKindReachTheHeroHurtHimAndDieInABurst) {
    hero->add<AttackTarget>()->defaultPriority = 1;
    for (const EnemySpecs& row : EnemyConfig::getSpecsList()) {
        // Rows without a planet of their own are left out.
        if (row.planet == PlanetIds::PLANET_RANDOM) continue;
        SCOPED_TRACE(row.name);
        // Setting the maximum also refills the hero. Damage from the previous row would otherwise
        // end the wait below at once.
        health(hero).setMaxHealth(1000);
        const Ref<SceneObject> enemy = take({6, 0, 8}, row.id);
        enemy->lookAt(hero->position());
        EXPECT_EQ(brain(enemy).enemyId, row.id);
        EXPECT_TRUE(runUntil([&] { return health(hero).hasTakenDamage(); }, 10));
        // An enemy that stands on the ground has its height frozen.
        EXPECT_TRUE(includes(enemy->find<RigidBody>()->frozenPosition(), Axes::y));

        slay(enemy);
        runFrames(2);
        EXPECT_FALSE(enemy->isActive());
        EXPECT_EQ(hub().getEnemyKillCount(row.id), 1);
        // A slain mech may leave a pilot behind, who would go on to hurt the hero during the next
        // row.
        if (const Ref<SceneObject> pilot = SceneObject::findByName("MechPilot(Clone)")) pilot->setActive(false);
        // Kinds differ in their burst, and either effect will do.
        EXPECT_TRUE(SceneObject::findByName("Shards") || SceneObject::findByName("Puffs"));
        runSeconds(3);
    }
}

// With priority 0 the enemy attacks while its movement stays on; with priority 1 it stops to
// attack. The second round meets the component that the first one added, hence findOrAdd.
TEST_F(Brains, StandToAttackOnlyATargetThatHasPriority) {
    for (const int priority : {0, 1}) {
        hero->findOrAdd<AttackTarget>()->defaultPriority = priority;
        const Ref<SceneObject> enemy = take({0, 0, 17});
        ASSERT_TRUE(runUntil([&] { return enemy->find<AttackHandler>()->isAttacking(); }));
        runFrames(2);
        EXPECT_EQ(enemy->find<MovementHandler>()->isEnabled(), priority == 0);
        enemy->setActive(false);
    }
}

TEST_F(Brains, SearchAgainHalfASecondAfterTheLastSearch) {
    const Ref<SceneObject> nearer = ally({0, 0, -15}, "");
    const Ref<SceneObject> enemy = risen();
    // Searching by hand starts the half second at a known moment. The ally is 15 units away and
    // closer than the hero, so it is chosen first.
    brain(enemy).findTarget();
    ASSERT_EQ(targetOf(enemy), nearer);

    slay(nearer);
    // The two waits put the checks at 0.4 and 0.6 seconds, on either side of the next search.
    runSeconds(0.4f);
    EXPECT_FALSE(targetOf(enemy));
    runSeconds(0.2f);
    EXPECT_EQ(targetOf(enemy), hero);
}

// The second enemy stands 2 units from the one that is hit and follows its change of target; the
// third, at 4.3, is just too far away.
TEST_F(Brains, TurnAlliesWithinFourUnitsAgainstAMoreImportantAttacker) {
    const Ref<SceneObject> sniper = ally({0, 0, -60}, "attackerPriority: 2");
    const Ref<SceneObject> nobody = ally({9, 0, -60}, "attackerPriority: 0");
    const std::vector enemies{take(), take({2, 0, 0}), take({-4.3f, 0, 0})};
    runFrames(2);

    const auto targetsAfterHitsBy = [&](Ref<SceneObject> attacker) {
        // The hits do no damage, so thirty of them leave the enemy alive and change nothing but
        // its view of the attacker.
        for (int i = 0; i < 30; ++i) hit(enemies[0], 0, attacker);
        return std::vector{targetOf(enemies[0]), targetOf(enemies[1]), targetOf(enemies[2])};
    };
    // The unimportant attacker has to come first, as the sniper's hits change the targets for
    // good.
    EXPECT_THAT(targetsAfterHitsBy(nobody), testing::Each(hero));
    EXPECT_THAT(targetsAfterHitsBy(sniper), testing::ElementsAre(sniper, sniper, hero));
}

// Two counts are kept apart: the hub counts kills whoever made them, while the callback fires for
// those credited to the hero.
TEST_F(Brains, CreditTheHeroForHisOwnKillsAndForARemovalThatHeHitLast) {
    int credited = 0;
    level->AIKillCallback.add(Callback<>::unowned([&] { ++credited; }));

    slay(risen());
    // This hit names no attacker, so it raises the session's kills to 2 but leaves the credit at
    // 1.
    hit(risen(), 1e6f);
    runFrames(2);
    EXPECT_EQ(hub().getSessionKillCount(), 2);
    EXPECT_EQ(credited, 1);

    // Raised by hand so that the removal has a spawn to take back; the count is expected to be 0
    // afterwards.
    hub().IncreaseEnemySpawnCount();
    const Ref<SceneObject> removed = risen();
    hit(removed, 1, hero);
    // A removal is not a kill: the session stays at 2, but the hero, who hit last, is credited.
    brain(removed).kill(false, false);
    EXPECT_FALSE(removed->isActive());
    EXPECT_EQ(hub().getSessionKillCount(), 2);
    EXPECT_EQ(credited, 2);
    EXPECT_EQ(hub().GetSessionEnemySpawnCount(), 0);
}

TEST_F(Brains, RecordAKillMadeWhileTheyAreStunned) {
    const Ref<SceneObject> enemy = risen();
    enemy->find<StatusEffectHandler>()->applyStatusEffect(StatusEffectIds::STATUS_STUNNED, 1, 0, hero);
    EXPECT_FALSE(enemy->find<ClipPlayer>()->isPlaying());
    slay(enemy);
    // The stun lasts one second, so two seconds cover a death that waits for its end.
    ASSERT_TRUE(runUntil([&] { return !enemy->isActive(); }, 2));
    EXPECT_EQ(hub().getSessionKillCount(), 1);
}

// The second hold outlasts the first, and the later end counts. At 0.8 seconds the first is long
// over and the enemy still idles; at 1.2 both are over and it runs.
TEST_F(Brains, TakeNoDecisionsUntilTheLatestHoldEnds) {
    const Ref<SceneObject> enemy = risen();
    brain(enemy).lockInternalState(0.2f);
    brain(enemy).lockInternalState(1);
    enemy->find<MovementHandler>()->setEnabled(false);
    runSeconds(0.8f);
    EXPECT_TRUE(plays(enemy, "idle"));
    runSeconds(0.4f);
    EXPECT_TRUE(plays(enemy, "run"));
}

// While falling an enemy is not grounded and its height is free; freezing the height marks the
// landing.
TEST_F(Brains, LandFromAHeightAndDieOutsideTheWorld) {
    const Ref<SceneObject> enemy = take({0, 2, 0});
    runFrames(2);
    EXPECT_FALSE(brain(enemy).isGrounded());
    EXPECT_TRUE(runUntil([&] { return includes(enemy->find<RigidBody>()->frozenPosition(), Axes::y); }, 5));

    // So far below the floor there is nothing left to land on, and the brain takes the enemy out
    // within two frames.
    enemy->setPosition({0, -1001, 0});
    runFrames(2);
    EXPECT_FALSE(enemy->isActive());
}

// The flag decides whether the brain touches the animator. Without it the animator stays switched
// off and both parameters keep their initial false, even when the animation is stopped and started
// by hand.
TEST_F(Brains, SteerAnAnimatorOnlyWhenToldTo) {
    for (const bool isUsed : {true, false}) {
        const Ref<SceneObject> enemy = spawn(fmt::format(R"(
            from: Prefabs/Enemies/Jungle/Spider
            AIHandler: {{isAnimationControllerActive: {}}}
            Animator: {{controller: {{clips: {{}}, parameters: {{IsWalking: false, IsStopped: false}}, states: {{Rest: {{}}}}}}}})",
                                                         isUsed));
        // Long enough for the rise to be over and the walk to have begun.
        runSeconds(1.5f);
        const Animator& animator = *enemy->find<Animator>();
        EXPECT_EQ(animator.isEnabled(), isUsed);
        EXPECT_EQ(animator.getBool("IsWalking"), isUsed);

        brain(enemy).stopAnimation();
        EXPECT_EQ(animator.getBool("IsStopped"), isUsed);
        EXPECT_FALSE(animator.isEnabled());
        brain(enemy).startAnimation();
        EXPECT_EQ(animator.isEnabled(), isUsed);
        destroy(enemy);
    }
}

}  // namespace
}  // namespace corvane
