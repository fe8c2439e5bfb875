/*
 * Plays the rank-up reward screen from the outside: a test gives the player rank points or types
 * the console command, then taps through the panel by object name and reads coins, gems and the
 * reward counter back from the hub. The rank reached and the last reward given are separate
 * numbers, and the panel works off the gap between them one rank at a time. Remote rewards need a
 * relaunch first, followed by a new stage().
 */
#include "leaderboards/rank_up_reward_panel.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/token_currency_chest.h"
#include "state/console_command_manager.h"
#include "support/game_test.h"

namespace corvane {
namespace {

class RankUpReward : public GameTest {
protected:
    RankUpReward() { stage(); }

    // The search takes in inactive objects, so the panel is found while it is still hidden.
    void stage() {
        panel =
            spawn("{Canvas: {}, children: [{from: Prefabs/Screens/RewardPanel}, {from: Prefabs/Screens/ChestOpening}]}")
                ->findInChildren<RankUpRewardPanel>(Search::InactiveToo);
    }

    // Waits for the object to appear before clicking it. A failed ASSERT returns from this helper
    // alone, so the calling test carries on after it.
    void tap(std::string_view name) {
        ASSERT_TRUE(runUntil([&] { return static_cast<bool>(SceneObject::findByName(name)); }));
        SceneObject::findByName(name)->find<Button>()->click();
    }

    static bool isShown() { return static_cast<bool>(SceneObject::findByName("RewardPanel/RankUp")); }

    Ref<RankUpRewardPanel> panel;
};

TEST_F(RankUpReward, TheCommandClimbsToTheRankAndItsRewardIsPaidOnContinue) {
    const int coins = hub().getCoins();
    EXPECT_TRUE(ConsoleCommandManager::CallConsoleCommand("rankup 1"));
    EXPECT_EQ(hub().getPlayerRankLevel(), 1);
    EXPECT_EQ(hub().getPlayerRankRewardGiven(), 0);
    ASSERT_TRUE(isShown());

    tap("RewardPanel/TapToOpen");
    EXPECT_EQ(SceneObject::findByName("RankUp/Rank")->find<Text>()->text(), "Trooper");
    EXPECT_EQ(SceneObject::findByName("RewardPanel/Info/Badge/Icon")->find<Image>()->sprite,
              Resources::load<Sprite>("Sprites/Ranks/Trooper"));
    tap("RewardPanel/Continue");
    EXPECT_EQ(hub().getCoins(), coins + 500);
    EXPECT_EQ(hub().getPlayerRankRewardGiven(), 1);
    EXPECT_FALSE(isShown());
    EXPECT_FALSE(hub().getAndroidBackButton());
    EXPECT_THAT(journal("crash-reports", "key"), testing::Contains(R"({"name":"PlayerRankedTo","value":"1"})"));
}

TEST_F(RankUpReward, EachRankClimbedIsPaidInTurn) {
    const int coins = hub().getCoins();
    const int gems = hub().getGems();
    // Points for two ranks are added at once, and the single Show() below has to lead through both
    // rewards.
    hub().addPlayerRankPoints(hub().getRankPointsToLevel(1) + hub().getRankPointsToLevel(2));
    panel->Show();
    for (int rank = 1; rank <= 2; ++rank) {
        tap("RewardPanel/TapToOpen");
        tap("RewardPanel/Continue");
        EXPECT_EQ(hub().getPlayerRankRewardGiven(), rank);
    }
    // Rank 1 accounts for the 500 coins, as in the test above, so rank 2 adds none.
    EXPECT_EQ(hub().getCoins(), coins + 500);
    EXPECT_EQ(hub().getGems(), gems + 25);
    EXPECT_FALSE(isShown());
}

TEST_F(RankUpReward, ARankRewardThatIsAChestOpensItAndTheNextRankWaitsForIt) {
    relaunch(R"({"Ranks": {"RankReward_01": "RareChest"}})");
    // The panel from the constructor dates from before the relaunch, so a new one is staged.
    stage();
    hub().addPlayerRankPoints(hub().getRankPointsToLevel(1) + hub().getRankPointsToLevel(2));
    panel->Show();
    tap("RewardPanel/TapToOpen");
    tap("RewardPanel/Continue");

    const Ref<ChestOpeningPanelHandler> chests = findAny<ChestOpeningPanelHandler>();
    ASSERT_TRUE(chests);
    EXPECT_EQ(chests->ChestsConfigs.at(0)->name(), "RareChest");
    EXPECT_FALSE(chests->canChangeScene);
    EXPECT_FALSE(isShown());
    // The stored action is cleared before it runs, so it cannot be called a second time through
    // the panel. Running it is what lets rank 2 show.
    std::exchange(chests->ContinueButtonAction, nullptr)();
    EXPECT_TRUE(isShown());
}

TEST_F(RankUpReward, ARemoteRewardThatWouldTakeCurrencyPaysNothing) {
    relaunch(R"({"Ranks": {"RankReward_01": "-5000 COINS"}})");
    stage();
    const int coins = hub().getCoins();
    hub().addPlayerRankPoints(hub().getRankPointsToLevel(1));
    panel->Show();
    tap("RewardPanel/TapToOpen");
    tap("RewardPanel/Continue");
    EXPECT_EQ(hub().getCoins(), coins);
    // The refused reward still counts as given, so the player is not held at rank 1.
    EXPECT_EQ(hub().getPlayerRankRewardGiven(), 1);
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("Ranks RankReward_01")));
}

TEST_F(RankUpReward, ARankThatIsNoNumberOrBeyondTheLadderChangesNothing) {
    for (const char* line : {"rankup two", "rankup 0", "rankup 99"}) {
        ConsoleCommandManager::CallConsoleCommand(line);
        takeErrors();
        EXPECT_EQ(hub().getPlayerRankLevel(), 0) << line;
        EXPECT_EQ(hub().getPlayerRankRewardGiven(), 0) << line;
        EXPECT_FALSE(isShown()) << line;
    }
    // The command's handler is also called directly, without the console in between.
    RankUpRewardPanel::testRankUp("x");
    EXPECT_EQ(hub().getPlayerRankLevel(), 0);
}

}  // namespace
}  // namespace corvane
