/*
 * Runs spawners with fixed wave settings and counts the enemies they bring, by tag and by type.
 * The hero is inactive, so enemies keep their places, and time moves only through the run calls.
 * Killed enemies go back to a pool and return in later waves, so several tests check that a
 * spawner counts each death once and leaves nothing of its settings on an enemy that someone else
 * takes.
 */
#include "combat/movement/target_chase_handler.h"
#include "enemies/elite_enemy_handler.h"
#include "enemies/enemy_spawner.h"
#include "enemies/spawned_enemy_handler.h"
#include "support/enemy_test.h"

namespace corvane {
namespace {

constexpr int kLevelWithLargeEnemies = 30;

// Large enemies are off by default, so a test that names only small ones can count them without
// regard to the level.
struct Waves {
    int limit = 20;
    int small = 3;
    int large = 0;
    float interval = 5;
};

class Spawners : public EnemyTest {
protected:
    /// Without anyone to chase, enemies stay where they are put.
    Spawners() { hero->setActive(false); }

    // Both ends of a curve get the same value, which keeps it constant for the whole run. The
    // extra fields go in last, inside the spawner's braces, and may be empty.
    Ref<EnemySpawner> startSpawner(Waves waves, std::string_view fields = "") {
        const std::string description = fmt::format(
            "EnemySpawner: {{enemiesLimitCurve: [{0}, {0}], smallEnemiesPerWaveCurve: [{1}, {1}], "
            "largeEnemiesPerWaveCurve: [{2}, {2}], waveIntervalCurve: [{3}, {3}], smallEnemiesPerGroupCurve: [3, 3], "
            "{4}}}",
            waves.limit, waves.small, waves.large, waves.interval, fields);
        const Ref<EnemySpawner> spawner = spawn(description)->find<EnemySpawner>();
        spawner->setActive(true);
        return spawner;
    }

    static std::vector<Ref<SceneObject>> alive() { return SceneObject::findAllByTag("Enemy"); }
    // An enemy whose type is unknown yields an empty optional, which equals neither type and so is
    // not counted.
    static int smallAlive() {
        return static_cast<int>(std::ranges::count_if(alive(), [](Ref<SceneObject> enemy) {
            const std::optional<EnemyType> type = EnemyConfig::getEnemyType(brain(enemy).enemyId);
            return type == EnemyType::ENEMY_TYPE_INFANTRY || type == EnemyType::ENEMY_TYPE_SCOUT;
        }));
    }
    void slayAll() {
        for (const Ref<SceneObject>& enemy : alive()) slay(enemy);
        runFrames(2);
    }
};

TEST_F(Spawners, FitAWaveToTheLimitAndToThePlanetsKinds) {
    struct Case {
        int level, limit, small, all;
    };
    // Small enemies take the room first: 8 + 4 fit into 20, a limit of 10 leaves 2 large ones, and
    // a limit of 5 leaves none. At level 0 the 4 large ones are replaced by small ones, which
    // makes 12.
    for (const Case& wanted : {Case{kLevelWithLargeEnemies, 20, 8, 12},
                               {kLevelWithLargeEnemies, 10, 8, 10},
                               {kLevelWithLargeEnemies, 5, 5, 5},
                               {0, 20, 12, 12}}) {
        enterPlanet("PLANET_JUNGLE", wanted.level);
        startSpawner({.limit = wanted.limit, .small = 8, .large = 4}, "numberOfWaves: 1, spawnDistance: 20");
        runSeconds(2);
        EXPECT_EQ(smallAlive(), wanted.small);
        EXPECT_EQ(std::ssize(alive()), wanted.all);
        // Each round starts another spawner in the same scene, so the enemies of this one must be
        // gone before the next count.
        slayAll();
    }
}

TEST_F(Spawners, KeepTheirIntervalInWholeSecondsAndWaitForRoomAndPauses) {
    // An interval of 3.9 acts as 3: one enemy at 2.9 seconds, two at 3.3. The limit of 2 then
    // holds back further waves.
    const Ref<EnemySpawner> spawner = startSpawner({.limit = 2, .small = 1, .interval = 3.9f});
    runSeconds(2.9f);
    EXPECT_EQ(smallAlive(), 1);
    runSeconds(0.4f);
    EXPECT_EQ(smallAlive(), 2);
    runSeconds(5);
    EXPECT_EQ(smallAlive(), 2);

    // The two calls cancel out, so waves go on. The next enemy still does not appear at once when
    // there is room, but about a second later.
    spawner->pauseSpawner(1);
    spawner->pauseSpawner(-1);
    slayAll();
    runSeconds(0.8f);
    EXPECT_EQ(smallAlive(), 0);
    runSeconds(0.4f);
    EXPECT_EQ(smallAlive(), 1);

    spawner->setActive(false);
    runSeconds(5);
    // Two enemies before the slaying and one after it. The 5 seconds with the spawner switched off
    // add none, though they exceed its interval.
    EXPECT_EQ(hub().GetSessionEnemySpawnCount(), 3);
}

TEST_F(Spawners, AreNotClearedUntilEveryEnemyOfTheLastWaveHasAppearedAndDied) {
    const Ref<EnemySpawner> spawner = startSpawner({.small = 4}, "numberOfWaves: 1");
    // The four enemies appear over several frames, and those still to come must not count as dead.
    // Progress therefore stays at 0 in every frame until one is slain, which gives 1 / 4.
    for (int frame = 0; frame < 60; ++frame) {
        runFrames();
        ASSERT_EQ(spawner->getProgress(), 0) << "frame " << frame;
    }
    slay(alive().front());
    runFrames(2);
    EXPECT_EQ(spawner->getProgress(), 0.25f);
    slayAll();
    EXPECT_TRUE(spawner->areAllEnemiesKilled());
    // Longer than the default interval of 5 seconds, so a second wave would have shown itself.
    runSeconds(6);
    EXPECT_TRUE(alive().empty());

    spawner->reset();
    EXPECT_EQ(spawner->getProgress(), 0);
}

TEST_F(Spawners, CountAnEnemyAsDeadThoughThePoolReusesItInTheSameFrame) {
    const Ref<EnemySpawner> spawner = startSpawner({.small = 1}, "numberOfWaves: 1");
    runSeconds(1);
    const Ref<SceneObject> enemy = alive().at(0);
    // No frame runs between the kill and the reuse, so a spawner that only looked once a frame
    // whether its enemy is active would miss the death.
    brain(enemy).kill();
    ASSERT_EQ(take(), enemy);
    runFrames();
    EXPECT_TRUE(spawner->areAllEnemiesKilled());
}

TEST_F(Spawners, ScaleHealthAfreshInEachLife) {
    startSpawner({.limit = 1, .small = 1, .interval = 1}, "healthMultiplier: 2");
    for (int life = 0; life < 3; ++life) {
        runSeconds(1.5f);
        const HealthHandler& reused = health(alive().at(0));
        // Compared with the initial health in each life: multiplying what the last life left would
        // give 4 times in the second and 8 times in the third.
        EXPECT_EQ(reused.getMaxHealth(), 2 * reused.getInitialHealth());
        slayAll();
    }
}

TEST_F(Spawners, LeaveNoExtraHealthNorGuardDutyToWhoeverTakesTheEnemyNext) {
    startSpawner({.limit = 1, .small = 1}, "healthMultiplier: 2, defendArea: true");
    runSeconds(1.5f);
    const Ref<SceneObject> enemy = alive().at(0);
    // The guard duty has to be there first, or its absence after the pool would prove nothing.
    ASSERT_TRUE(enemy->find<TargetChaseHandler>()->getDefendObject());
    slayAll();
    ASSERT_EQ(EnemyConfig::getFromPool(brain(enemy).enemyId), enemy);
    EXPECT_EQ(health(enemy).getMaxHealth(), health(enemy).getInitialHealth());
    EXPECT_FALSE(enemy->find<TargetChaseHandler>()->getDefendObject());
}

TEST_F(Spawners, PlaceWavesOnOpenFloorAroundTheHeroAndLeashThem) {
    // The cliff covers x from -40 to 0 and z from 0 to 40, the coins x from 0 to 40 and z from -5
    // to 15. The checks below ask for places outside both.
    spawn("{name: Cliff, at: [-20, 0, 20], BoxCollider: {size: [40, 4, 40]}}");
    // Coins that lie about take the ground as a cliff does.
    spawn("{name: Coins, at: [20, 0.5, 5], layer: Pickup, BoxCollider: {size: [40, 1, 20]}}");
    startSpawner({.small = 12}, "spawnAroundPlayer: true, spawnDistance: 10");
    runSeconds(2);
    EXPECT_EQ(smallAlive(), 12);
    for (const Ref<SceneObject>& enemy : alive()) {
        EXPECT_GT(enemy->position().x, 0);
        EXPECT_GT(enemy->position().z, 15);
        EXPECT_NEAR(distance(enemy->position(), hero->position()), 10, 2.5f);
        EXPECT_TRUE(enemy->find<SpawnedEnemyHandler>());
    }
}

TEST_F(Spawners, SendOneEliteWithTheLastWaveOnceThereIsRoom) {
    // The rock takes up the room that the elite needs. After 3 seconds both waves are due at an
    // interval of 2, yet no elite comes until the rock is destroyed.
    const Ref<SceneObject> rock = spawn("BoxCollider: {size: [2, 4, 2]}");
    const Ref<EnemySpawner> spawner = startSpawner({.small = 1, .interval = 2}, "numberOfWaves: 2, spawnElite: true");
    runSeconds(3);
    EXPECT_FALSE(findAny<EliteEnemyHandler>());
    destroy(rock);
    runSeconds(1);
    ASSERT_EQ(findEvery<EliteEnemyHandler>().size(), 1u);

    slay(findAny<EliteEnemyHandler>()->object());
    runFrames(2);
    // The elite counts towards progress like the others: two waves of one enemy plus the elite
    // make 3.
    EXPECT_FLOAT_EQ(spawner->getProgress(), 1.0f / 3);
}

TEST_F(Spawners, PickRowsByWeight) {
    EnemySpecs rare;
    EnemySpecs common;
    rare.weight = 1;
    common.weight = 3;
    int rarePicks = 0;
    for (int i = 0; i < 2000; ++i) rarePicks += EnemySpawner::getRandomWeightedEnemyFromList({&rare, &common}) == &rare;
    // A weight of 1 out of 4 gives 500 of 2000 picks on average. The margin of 60 is about three
    // standard deviations.
    EXPECT_NEAR(rarePicks, 500, 60);
    EXPECT_FALSE(EnemySpawner::getRandomWeightedEnemyFromList({}));
}

}  // namespace
}  // namespace corvane
