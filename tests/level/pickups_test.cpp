/*
 * Coins and gems are laid out directly or dropped by a source, then either collected by the hero
 * or counted and cleared by sweepUp(). The balance in the hub decides which coin sizes can be
 * drawn, and dropOnly() narrows it to one size so that a drop can be predicted. Live pickups are
 * held in a list shared by the whole level, so tests that count drops have to empty it between
 * rounds. Small, medium and large coins are worth 1, 5 and 10 by default.
 */
#include <set>

#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "level/pickups/collectible_handler.h"
#include "level/pickups/collectible_source.h"
#include "level/pickups/collectible_sources_pool_handler.h"
#include "support/enemy_test.h"

namespace corvane {
namespace {

class Pickups : public EnemyTest {
protected:
    Pickups() { level->object().add<CollectibleSourcesPoolHandler>(); }

    Ref<CollectibleSource> source(std::string_view fields) {
        return spawn(fmt::format("{{from: Prefabs/Fight/Enemy, CollectibleSource: {{{}}}}}", fields))
            ->find<CollectibleSource>();
    }
    /// At rest on the floor, that far from the hero.
    Ref<CollectibleHandler> lay(std::string_view kind, float gap) {
        return spawn(fmt::format("{{from: Prefabs/{}, at: [{}, 0.5, 20]}}", kind, gap))->find<CollectibleHandler>();
    }

    /// What each pickup in the level is worth. Clears them away.
    static std::vector<int> sweepUp() {
        std::vector<int> amounts;
        // The loop runs over a copy, because switching a pickup off takes it out of the live list.
        for (const Ref<CollectibleHandler>& pickup : std::vector(CollectibleHandler::getCollectibles())) {
            amounts.push_back(pickup->currencyAmount);
            pickup->object().setActive(false);
        }
        return amounts;
    }

    // With a single entry in the frequency table, whatever number the draw gives, it lands on that
    // size.
    static void dropOnly(std::string_view frequency) {
        const DataNode fields = parseYaml(fmt::format("coinsValueAtPlayerLevels: [{{{}: 1}}]", frequency), "coins");
        Codec<GameDataBalance>::read(hub(), fields, {});
    }
};

// The pickups lie 2.9, 2 and 3.01 units away. At 0.9 seconds none has gone; by 1.5 seconds the two
// within reach are collected, and each is credited to the total of its own source.
TEST_F(Pickups, FlyToAHeroWithinThreeUnitsAfterASecondAndPayBySource) {
    lay("3dCoinMedium", 2.9f)->coinSource = CoinsSources::SOURCE_ENEMY;
    lay("3dCoinSmall", -2)->coinSource = CoinsSources::SOURCE_BONUS_OBJECTIVE;
    const Ref<CollectibleHandler> outOfReach = lay("3dCoinLarge", 3.01f);
    runSeconds(0.9f);
    EXPECT_EQ(CollectibleHandler::getCollectibles().size(), 3u);
    runSeconds(0.6f);
    EXPECT_EQ(hub().getSessionEnemyCoins(), 5);
    EXPECT_EQ(hub().getSessionOptionalObjectivesCoins(), 1);
    EXPECT_THAT(CollectibleHandler::getCollectibles(), testing::ElementsAre(outOfReach));

    runSeconds(2);
    lay("3dgem", 1);
    runSeconds(1.5f);
    EXPECT_EQ(hub().getSessionGemCount(), 1);
    EXPECT_EQ(SceneObject::findByName("FloatingText(Clone)/Text")->find<Text>()->text(), "Gems +1");
}

// Both coins lie within 12 units, so the first search must choose the nearer one. The pull starts
// without the delay of a second that the hero's own attraction has.
TEST_F(Pickups, CanBeFoundAndPulledAtOnceByAHelper) {
    const Ref<CollectibleHandler> far = lay("3dCoinSmall", 8);
    const Ref<CollectibleHandler> near = lay("3dCoinSmall", 2);
    EXPECT_EQ(CollectibleHandler::GetCollectibleCloseToLocation(hero->position(), 12), near);
    EXPECT_FALSE(CollectibleHandler::GetCollectibleCloseToLocation(hero->position(), 1));

    EXPECT_TRUE(CollectibleHandler::CollectCollectiblesCloseToObject(*hero));
    EXPECT_TRUE(near->IsCurrentlyAttracted());
    EXPECT_FALSE(far->IsCurrentlyAttracted());
    // With the far coin gone, the one left is already on its way, so a second call has nothing new
    // to pull and returns false.
    destroyNow(far->object());
    EXPECT_FALSE(CollectibleHandler::CollectCollectiblesCloseToObject(*hero));
}

TEST_F(Pickups, ADropLandsNearbyAndIsAllCollectedWithOrWithoutAPool) {
    for (const bool hasPool : {false, true}) {
        hero->setPosition({});
        destroyNow(level->find<CollectibleSourcesPoolHandler>());
        if (hasPool) level->object().add<CollectibleSourcesPoolHandler>();
        source("currencyType: GEMS, minSpawnCount: 4, maxSpawnCount: 4")->spawnCollectibles({}, {30, 1, 0});
        runSeconds(3);

        // This is a copy of the references, so it still names all four gems after they leave the
        // live list.
        const std::vector dropped = CollectibleHandler::getCollectibles();
        ASSERT_EQ(dropped.size(), 4u);
        for (const Ref<CollectibleHandler>& gem : dropped) {
            // Walking to one gem can collect its neighbours too, so some may be gone or inactive
            // before their turn.
            if (!gem || !gem->object().isActive()) continue;
            EXPECT_LT(distance(gem->object().position(), {30, 0, 0}), 7);
            hero->setPosition(gem->object().position().withY(0));
            runSeconds(0.5f);
        }
        // A pool keeps a collected gem as an inactive object, so the reference stays valid;
        // without a pool the gem is destroyed and the reference becomes empty.
        for (const Ref<CollectibleHandler>& gem : dropped) EXPECT_EQ(static_cast<bool>(gem), hasPool);
    }
    EXPECT_EQ(hub().getSessionGemCount(), 8);
}

// The multiplier acts on the total value, and the difference is paid in whole coins. Two small
// coins times 9 make 18, so the extra 16 become a 10, a 5 and a 1. Three times 1.3 make 3.9, and
// the missing 0.9 buys nothing. One large coin at half value would have to lose 5, which is less
// than the coin, so it stays, while two medium coins lose one. Coins from an enemy are not
// multiplied.
TEST_F(Pickups, RemoteMultipliersAddAndRemoveTheLargestCoinsFirst) {
    struct Case {
        const char* frequency;
        int count;
        float multiplier;
        const char* fields;
        std::vector<int> dropped;
    };
    const Case cases[] = {
        {"SmallCoinFrequency", 3, 2, "", {1, 1, 1, 1, 1, 1}},
        {"SmallCoinFrequency", 3, 1.3f, "", {1, 1, 1}},
        {"SmallCoinFrequency", 2, 9, "", {1, 1, 1, 5, 10}},
        {"LargeCoinFrequency", 2, 1.5f, "", {10, 10, 10}},
        {"LargeCoinFrequency", 1, 0.5f, "", {10}},
        {"MediumCoinFrequency", 2, 0.5f, "", {5}},
        {"MediumCoinFrequency", 1, 3, "coinSource: SOURCE_ENEMY", {5}},
        // A remainder of 1 buys no coin.
        {"SmallCoinFrequency", 1, 2.5f, "smallCoinsValue: 2", {1, 1}},
        // One below 0 takes away more than there is, which leaves nothing.
        {"SmallCoinFrequency", 3, -2, "", {}},
        {"LargeCoinFrequency", 2, -1000.5f, "", {}},
        // Any factor is taken as long as the drop can be made; one past that leaves the drop as it was drawn.
        {"LargeCoinFrequency", 1, 12, "", std::vector(12, 10)},
        {"LargeCoinFrequency", 1, 1000, "", std::vector(1000, 10)},
        {"LargeCoinFrequency", 1, kMostPickupsOfADrop + 1, "", {10}},
        {"LargeCoinFrequency", 2, 3.4e38f, "", {10, 10}},
    };
    for (const Case& test : cases) {
        relaunch(fmt::format(R"({{"Gameplay": {{"CoinsMultiplierForObjectives": "{}"}}}})", test.multiplier));
        dropOnly(test.frequency);
        PoolConfig::createPools({});
        // Equal minimum and maximum fix the number of coins drawn, which leaves the multiplier as
        // the only thing that changes it.
        source(fmt::format("minSpawnCount: {0}, maxSpawnCount: {0}, {1}", test.count, test.fields))
            ->spawnCollectibles({}, {});
        EXPECT_EQ(sweepUp(), test.dropped) << test.count << " of " << test.frequency << " times " << test.multiplier;
    }
}

// A boost of 1 doubles the chance at each death, and the raised value stays on the source when the
// unit is used again. The result of the first two deaths is ignored because those drops are still
// down to luck. From the third on the chance exceeds 1, so 20 lives give 20 drops. Gems are not
// boosted.
TEST_F(Pickups, TheBasesBoostRaisesTheChanceAgainAtEachDeathOfAReusedUnit) {
    hub().CoinsDropRateBoost = 1;
    SceneObject& unit = source("dropChance: 0.2")->object();
    SceneObject& gemUnit = source("dropChance: 0.2, currencyType: GEMS, minSpawnCount: 0")->object();
    const auto dropsIn = [&](SceneObject& each, int lives) {
        std::size_t drops = 0;
        for (int life = 0; life < lives; ++life) {
            each.setActive(true);
            health(each).kill();
            drops += sweepUp().size();
        }
        return drops;
    };
    // 0.4, 0.8, then at least 1.6.
    dropsIn(unit, 2);
    EXPECT_EQ(dropsIn(unit, 20), 20u);
    // 2 and 20 deaths make 22 doublings. Doubling a float is exact here, so plain equality holds.
    EXPECT_EQ(unit.find<CollectibleSource>()->dropChance, 0.2f * static_cast<float>(1 << 22));
    dropsIn(gemUnit, 3);
    EXPECT_EQ(gemUnit.find<CollectibleSource>()->dropChance, 0.2f);
}

// The test repeats the source's draws from the same seed: two for the burst, then one for the
// size. Both sizes have a frequency of 1, so the last draw covers 0 to 2 and a value below 1 means
// a small coin. An additional or reordered draw in the source would shift the sequence and break
// the match.
TEST_F(Pickups, AGoblinsCoinDrawsItsBurstBeforeItsSize) {
    const DataNode fields =
        parseYaml("coinsValueAtPlayerLevels: [{SmallCoinFrequency: 1, LargeCoinFrequency: 1}]", "coins");
    Codec<GameDataBalance>::read(hub(), fields, {});
    const Ref<CollectibleSource> goblin = source("");
    std::set<int> amounts;
    for (int seed = 1; seed <= 16; ++seed) {
        Random::seed(seed);
        Random::range(-80.0f, 80.0f);
        Random::range(-80.0f, 80.0f);
        const int expected = Random::range(0.0f, 2.0f) < 1 ? 1 : 10;

        Random::seed(seed);
        goblin->spawnOneCollectible({}, {});
        EXPECT_THAT(sweepUp(), testing::ElementsAre(expected)) << seed;
        amounts.insert(expected);
    }
    // Both sizes must have come up among the 16 seeds; otherwise a source that drops one size
    // regardless could pass.
    EXPECT_EQ(amounts.size(), 2u);
}

TEST_F(Pickups, ASourceThatWasRemovedOrHasDroppedItsGemsGivesNothingAtDeath) {
    const Ref<CollectibleSource> removed = source("");
    // The object is fetched first, since the reference to the source is empty once the source is
    // destroyed.
    SceneObject& objective = removed->object();
    removed->spawnOneCollectible({}, {});
    destroyNow(removed);
    const Ref<CollectibleSource> gems = source("currencyType: GEMS");
    gems->spawnCollectibles({}, {});
    // One coin and one gem from the explicit calls are cleared here, so whatever is found later
    // must come from the deaths.
    EXPECT_EQ(sweepUp().size(), 2u);

    health(objective).kill();
    health(gems->object()).kill();
    EXPECT_THAT(sweepUp(), testing::IsEmpty());
}

}  // namespace
}  // namespace corvane
