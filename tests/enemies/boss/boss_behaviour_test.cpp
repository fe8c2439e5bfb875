/*
 * Checks how a boss chooses actions from a weighted table, how freezes, stops and switching off
 * affect a running one, and what becoming a boss and dying change on an enemy. The cases on choice
 * give a boss a table whose entry doubles his speed, let time run, and read the number of uses
 * back from the speed. The others start one action directly, or load a whole mission and find the
 * boss in it.
 */
#include "combat/movement/movement_handler.h"
#include "combat/status/status_effect_handler.h"
#include "enemies/ai_handler.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "level/pickups/collectible_handler.h"
#include "level/session/level_info.h"
#include "objectives/objective_handler.h"
#include "state/console_command_manager.h"
#include "support/boss_test.h"

namespace corvane {
namespace {

// The gorilla has a specialised brain that is replaced when he becomes a boss, while the barrel
// bot's is plain from the start. That is why their sizes after death differ below.
constexpr const char* kGorilla = "Prefabs/Enemies/Jungle/Gorilla";
constexpr const char* kBarrelBot = "Prefabs/Enemies/Desert/BarrelBot";

class Behaviour : public BossTest {
protected:
    static AssetRef<BossFightConfig> table(const std::string& entries) {
        return fromData<AssetRef<BossFightConfig>>(parseYaml("ActionContainers: [" + entries + "]", "table"));
    }
    /// An entry that doubles the boss's speed, so that its uses can be counted.
    static std::string doubling(const std::string& conditions, int frequency = 1) {
        return "{BossAction: {type: ScaleSpeedAction, Scale: 2}, Frequency: " + std::to_string(frequency) +
               ", ActionConditions: [" + conditions + "]}";
    }
    Ref<SceneObject> spawnCounter() {
        const Ref<SceneObject> boss = spawnBoss(kGorilla);
        boss->find<AIHandler>()->setEnabled(false);
        boss->find<MovementHandler>()->setEnabled(false);
        // With a speed of 1 the logarithm in uses starts at 0. Any other value would shift each
        // count.
        boss->find<MovementHandler>()->speed = 1;
        return boss;
    }
    // Each use doubles the speed, so 1, 2 and 4 stand for 0, 1 and 2 uses. Powers of two keep the
    // result whole, and the cases compare it exactly.
    static float uses(Ref<SceneObject> boss) { return std::log2(boss->find<MovementHandler>()->speed); }
    static void freeze(Ref<SceneObject> boss, float duration) {
        boss->find<StatusEffectHandler>()->applyStatusEffect(StatusEffectIds::STATUS_FROZEN, duration, 0, {});
    }
};

TEST_F(Behaviour, ConditionsDecideHowOftenAnEntryIsChosenInASecond) {
    // Added to conditions that stay true, so that a fulfilled one counts as 1 instead of being
    // chosen again and again during the second. The cooldown case needs no such limit: it is
    // chosen at 0 and 0.6 s, and next at 1.2 s, which is too late.
    const std::string once = ", {type: UsageCountCondition}";
    const std::pair<std::string, int> cases[] = {
        {"{type: UsageCountCondition, numberOfUses: 2}", 2},
        {"{type: UsageCountCondition, numberOfUses: 0}", 0},
        {"{type: CooldownCondition, CooldownSeconds: 0.6}", 2},
        {"{type: DistanceToPlayerCondition, ComparisonOperator: Greater, TargetDistance: 9}" + once, 1},
        {"{type: DistanceToPlayerCondition, ComparisonOperator: Less, TargetDistance: 9}" + once, 0},
        {"{type: SelfHealthPercentageCondition, ComparisonOperator: LessOrEqual}" + once, 1},
        {"{type: SelfHealthPercentageCondition, ComparisonOperator: Less}" + once, 0},
        {"{type: PlayerHealthPercentageCondition, TargetPercentage: 1}" + once, 1},
        {"{type: InLineOfSightCondition}" + once, 1},
    };
    for (const auto& [conditions, expected] : cases) {
        const Ref<SceneObject> boss = spawnCounter();
        boss->find<HealthHandler>()->setMaxHealth(100);
        // Half of the maximum is just the default threshold of the health condition: LessOrEqual
        // is met there and Less is not.
        boss->find<HealthHandler>()->setHealth(50);
        giveTable(boss, table(doubling(conditions)));
        runSeconds(1);
        EXPECT_EQ(uses(boss), expected) << conditions;
        destroyNow(boss);
    }
}

TEST_F(Behaviour, AWallHidesTheHero) {
    spawn("{at: [500, 0, 495], BoxCollider: {size: [6, 6, 1]}}");
    EXPECT_FALSE(makeAsset<InLineOfSightCondition>()->IsConditionMet(*spawnCounter()));
}

TEST_F(Behaviour, BossesOfOneTableHaveTheirOwnConditionsAndIgnoreWeightlessEntries) {
    const auto shared =
        table(doubling("{type: UsageCountCondition}") + ", {BossAction: {type: GetTiredAction}, Frequency: 0}");
    for (int i = 0; i < 2; ++i) {
        const Ref<SceneObject> boss = spawnCounter();
        giveTable(boss, shared);
        // Read without letting time pass, as a boss chooses as soon as he has his table. If the
        // count of uses lived in the shared table, the first boss would use it up and the second
        // would stay at 0.
        EXPECT_EQ(uses(boss), 1);
    }
    ConsoleCommandManager::CallConsoleCommand("bossinfo detailed");
    for (const char* text : {"(ScaleSpeedAction)\nScale: 2", "Condition 0: "}) EXPECT_TRUE(wasLogged(text)) << text;
}

TEST_F(Behaviour, AFreezeStopsASequenceWhichThenStartsOverAndTakesEachStepOnce) {
    const Ref<SceneObject> boss = spawnCounter();
    giveTable(
        boss,
        table("{BossAction: {type: SequentialAction, BossActionsSequence: [{type: GetTiredAction, TimeSeconds: 1},"
              " {type: GetTiredAction, TimeSeconds: 1}, {type: ScaleSpeedAction, Scale: 2}]}}"));
    freeze(boss, 1);
    runSeconds(0.8f);
    EXPECT_FALSE(isActing(boss));

    ASSERT_TRUE(runUntil([&] { return isActing(boss); }));
    const float restart = Time::now();
    ASSERT_TRUE(runUntil([&] { return boss->find<AIHandler>()->runAnimationSpeed > 2; }));
    // Measured from the restart, the whole sequence has to fit. Resuming after the steps done
    // before the freeze would make it shorter, and taking a step twice would make it longer.
    EXPECT_NEAR(Time::now() - restart, 3, 0.2f);
}

TEST_F(Behaviour, AnActionGoesOnWhenItsBossIsSwitchedOff) {
    const Ref<SceneObject> boss = spawnCounter();
    giveTable(boss, table("{BossAction: {type: SequentialAction, BossActionsSequence: [{type: GetTiredAction, "
                          "TimeSeconds: 0.5}, {type: ScaleSpeedAction, Scale: 2}]}}"));
    ASSERT_TRUE(isActing(boss));
    boss->setActive(false);
    runSeconds(1);
    EXPECT_EQ(uses(boss), 1);
    // The sequence finished while he was off, and no new action was chosen after it.
    EXPECT_FALSE(isActing(boss));
}

TEST_F(Behaviour, TheEscapeGoesOnThroughAFreeze) {
    const Ref<SceneObject> boss = spawnBoss();
    perform(boss, action("{type: RunOffToPortalAction}"));
    EXPECT_FALSE(SceneObject::findByName("AttackButton"));
    // The freeze outlasts the 7 s given for the escape, so he can get away just if the action
    // ignores it. The hero takes no damage in the meantime, not even from a hit of 500.
    freeze(boss, 20);
    heroHealth().getHit({}, 500, DamageType::TYPE_DEFAULT, boss, false, "");
    EXPECT_EQ(damageToHero(), 0);

    EXPECT_TRUE(runUntil([&] { return !boss->isActive(); }, 7));
    EXPECT_TRUE(SceneObject::findByName("AttackButton"));
}

TEST_F(Behaviour, AStoppedEscapeLeavesTheSceneAsItStands) {
    const Ref<SceneObject> boss = spawnBoss();
    perform(boss, action("{type: RunOffToPortalAction}"));
    runSeconds(0.5f);
    behaviour(boss).stopCurrentAction();
    // Long enough for an escape that had secretly gone on to show. The stop does not tidy up: the
    // portal stays and the attack button is still gone.
    runSeconds(5);
    EXPECT_TRUE(boss->isActive());
    EXPECT_TRUE(SceneObject::findByName("PortalPlanet(Clone)"));
    EXPECT_FALSE(SceneObject::findByName("AttackButton"));
}

TEST_F(Behaviour, AnEnemyIsABossUntilItsDeathAndThenItselfAgain) {
    const Ref<SceneObject> boss = spawnBoss(kGorilla);
    HealthHandler& health = *boss->find<HealthHandler>();
    // Looks the entry up anew on each call, so it reads the registry's present radius and not a
    // copy from before the death.
    const auto radius = [&] {
        const LevelInfo& registry = *LevelInfo::Instance();
        return registry.getObjects().at(registry.indexOfObject(*boss)).colliderRadius;
    };
    const float grownRadius = radius();
    EXPECT_EQ(boss->localScale(), Vec3::one() * 1.9f);
    EXPECT_EQ(health.getMaxHealth(), toInt(1000 * hub().getHealthDifficultyMultiplier()));
    EXPECT_EQ(health.healthbar, missionController().BossHealthBar);

    hub().increaseEarnedStars();
    hub().increaseEarnedStars();
    health.getHit({}, 1e6f, DamageType::TYPE_DEFAULT, &hero(), false, "");
    runFrames();
    EXPECT_FALSE(boss->isActive() || boss->find<BossEnemyHandler>() || missionController().BossHealthUI->isActive());
    // Its own brain was a gorilla's, which gave way to a plain one: the size stays until the pool hands it out again.
    EXPECT_EQ(boss->localScale(), Vec3::one() * 1.9f);
    EXPECT_EQ(radius(), grownRadius);
    EXPECT_EQ(health.getMaxHealth(), health.getInitialHealth());
    // Its own bar again, so that in a later life it does not drive the mission's.
    EXPECT_NE(health.healthbar, missionController().BossHealthBar);
    EXPECT_EQ(SceneObject::findAllByName("3dgem(Clone)").size(), 2);
    EXPECT_GT(findEvery<CollectibleHandler>().size(), 2);
    // Its explosion is the health component's, on the ground and grown with the boss: the template's 4 units times
    // the unit's own scale for it times the boss's growth.
    const Ref<SceneObject> blast = SceneObject::findByName("ScaleableExplosion(Clone)");
    ASSERT_TRUE(blast);
    EXPECT_EQ(blast->position(), boss->position().withY(0.1f));
    EXPECT_FLOAT_EQ(blast->localScale().x, 4 * 1.9f * health.deathEffectScale);

    // With the boss dead the hero can no longer be hurt, even by a hit that has no source.
    heroHealth().getHit({}, 500, DamageType::TYPE_DEFAULT, {}, false, "");
    EXPECT_EQ(damageToHero(), 0);
}

TEST_F(Behaviour, ABossWithAPlainBrainHasItsOwnSizeAgainAtItsDeath) {
    const Ref<SceneObject> boss = spawnBoss(kBarrelBot);
    EXPECT_EQ(boss->localScale(), Vec3::one() * 2);
    boss->find<HealthHandler>()->getHit({}, 1e6f, DamageType::TYPE_DEFAULT, &hero(), false, "");
    runFrames();
    EXPECT_EQ(boss->localScale(), Vec3::one());
}

TEST_F(Behaviour, ASpecialisedBrainGivesWayToAPlainOneThatKeepsItsSettingsAndItsAnimator) {
    const Ref<SceneObject> boss =
        spawn("{from: Prefabs/Characters/DeriziBoss, AIHandler: {as: TurretAI, runAnimationSpeed: 3}}");
    boss->add<BossEnemyHandler>();
    ASSERT_EQ(boss->findAll<AIHandler>().size(), 1);
    // The name is compared because find also returns derived brains: a TurretAI left in place
    // would pass the count above.
    EXPECT_EQ(boss->find<AIHandler>()->type().name, "AIHandler");
    EXPECT_EQ(boss->find<AIHandler>()->runAnimationSpeed, 3);
    EXPECT_TRUE(boss->find<Animator>()->isEnabled());
}

using BossMission = MissionTest;

TEST_F(BossMission, TheFirstBossCannotBeKilledAndEscapesInstead) {
    loadMission(2);
    land();
    const Ref<HealthHandler> health = findAny<BossEnemyHandler>()->find<HealthHandler>();
    health->getHit({}, 1e6f, DamageType::TYPE_DEFAULT, &hero(), false, "");
    // A hit far beyond his health leaves him 5 percent, and from there he runs for it. The
    // objective counts as finished once he has escaped.
    EXPECT_NEAR(health->getHealthPercentage(), 0.05f, 0.001f);

    EXPECT_TRUE(runUntil([] { return objective(0).Handler->IsFinished(); }, 25));
    EXPECT_FALSE(health->object().isActive());
}

TEST_F(BossMission, AnEliteHasTheSameActionEveryTimeAndLosesItAtItsDeath) {
    const auto actionOn = [&](int index) {
        // The seed changes with the frame, so two loads of one mission start from different random
        // numbers. Equal descriptions then show that the choice hangs on the mission and not on
        // chance.
        Random::seed(Time::frame());
        loadMission(index, "{Objectives: [{MainTemplate: Prefabs/Objectives/ObjectiveKillElite}]}");
        runFrames();
        return findAny<BossBehaviour>()->getBossActionsDescription("");
    };
    const std::string first = actionOn(4);
    EXPECT_EQ(actionOn(4), first);
    // Two missions may happen to share an action, so it is enough that one of these differs from
    // mission 4.
    EXPECT_TRUE(actionOn(5) != first || actionOn(7) != first);

    const Ref<HealthHandler> health = findAny<BossBehaviour>()->find<HealthHandler>();
    health->kill();
    // Checked without running a frame: the kill itself takes the behaviour off.
    EXPECT_FALSE(health->find<BossBehaviour>());
}

}  // namespace
}  // namespace corvane
