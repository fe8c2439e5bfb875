/*
 * Checks which row of a chest's rewards applies, when remote configuration may replace those rows,
 * and which free chest counts as the next. The rows are given as parallel lists, so the entries at
 * one index belong together.
 */
#include "campaign/model/galaxy_campaign.h"
#include "rewards/chests/chests_config.h"
#include "rewards/chests/free_chest_data.h"
#include "support/catalogue_test.h"

namespace corvane {
namespace {

using Chests = CatalogueTest;

TEST_F(Chests, ChooseTheirRowByLevelOrInAMissionByPlanet) {
    applyRemote(
        R"({"Chest_BossChest": {"CorvaneLevel": "3,20,10", "PlanetNumber": "1,5,9", "DisplayedCardsAmount": "1,2,3", "CoinsAmount": "10,20,30", "TotalTokenAmount": "4,5,6"}})");
    TokenCurrencyChest& chest = *ChestsConfig::Instance()->GetChest("BossChest");
    // Rows are tried in the given order up to the first threshold above the level. Level 1 is
    // below 3 and falls back to the first row, 25 passes all three, and 15 stops at 20 without
    // reaching the 10 behind it.
    for (const auto [level, coins] : {std::pair{1, 10}, {25, 30}, {15, 10}}) {
        profile().level = level;
        EXPECT_EQ(chest.CoinsAmount(), coins) << level;
    }
    hub().setSessionDataForLevel(4, hub().getCampaign()->getDefinedMission(5));
    SceneObject::create("LevelController");
    // The level is still 15, whose row gives 10, so the 20 comes from the planet's row.
    EXPECT_EQ(chest.CoinsAmount(), 20);
    EXPECT_FALSE(ChestsConfig::Instance()->GetChest("Missing"));
}

TEST_F(Chests, KeepTheirRowsWhenRemoteListsDifferInLength) {
    const AssetRef<TokenCurrencyChest> chest = ChestsConfig::Instance()->GetChest("RareChest");
    const int coins = chest->CoinsAmount();
    applyRemote(
        R"({"Chest_RareChest": {"CorvaneLevel": "1,5", "DisplayedCardsAmount": "1,2", "CoinsAmount": "7", "TotalTokenAmount": "4,5"},
                    "ShopItems_Android": {"GemsCostRareChest": "77"}})");
    // One coin amount for two levels makes the lists uneven, so none of them is taken, while the
    // price from another section still applies.
    EXPECT_EQ(chest->CoinsAmount(), coins);
    EXPECT_EQ(chest->GemsCost, 77);
}

TEST_F(Chests, TheClosestFreeChestIsOneStillToCome) {
    EXPECT_TRUE(hub().IsFreeChestAvailable());
    // The first is already open, and the second, though nearer, is passed over for its flag.
    hub().GetFreeChests() = {{kStartOfClock - 30, false}, {kStartOfClock + 120, true}, {kStartOfClock + 600, false}};
    EXPECT_EQ(hub().GetClosestFreeChestInSeconds(), 600);
}

}  // namespace

}  // namespace corvane
