/*
 * Draws the contents of chests and runs the panel that opens them, checking that tokens, coins and
 * refunds reach the player once and in full. ChestContents::draw() works without the panel: it
 * grants the tokens itself and returns the cards and the refund. The panel opens its list of
 * chests in turn, and their coins are paid on Continue, when the scene goes, or at a later launch.
 * For that last case the hub keeps the chests and coins still owed, and both records must be empty
 * again once they are paid.
 */
#include "engine/data/resources.h"
#include "engine/scene/scenes.h"
#include "rewards/chests/chest_contents.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/token_currency_chest.h"
#include "skills/cards/skill_card_handler.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/skill.h"
#include "state/profile/profile_records.h"
#include "support/game_test.h"

namespace corvane {
namespace {

class ChestOpening : public GameTest {
protected:
    ChestOpening() { hub().completeTutorialWithoutUltraBossAnimation(); }

    // A chest with a single reward row, for level 1, that deals common cards. Its price counts
    // although nobody buys it here, as a refund is worked out from it, in gems or in coins.
    static AssetRef<TokenCurrencyChest> chest(int cards, int tokens, int coins, int gemsCost = 0, int coinsCost = 0) {
        const auto made = makeAsset<TokenCurrencyChest>("MissionChest");
        made->CommonTokenFrequency = 1;
        made->GemsCost = gemsCost;
        made->CoinsCost = coinsCost;
        made->RewardsScalling = {
            {.CorvaneLevel = 1, .DisplayedCardsAmount = cards, .CoinsAmount = coins, .TotalTokenAmount = tokens}};
        return made;
    }

    /// One that can deal nothing, so that every token is refunded.
    static AssetRef<TokenCurrencyChest> barren(AssetRef<TokenCurrencyChest> made) {
        // With no weight left, no rarity can be drawn. The chest passed in is itself changed, not
        // a copy of it.
        made->CommonTokenFrequency = 0;
        return made;
    }

    void open(std::vector<AssetRef<TokenCurrencyChest>> chests) {
        panel = spawn("{Canvas: {}, children: [{from: Prefabs/Screens/ChestOpening}]}")
                    ->findInChildren<ChestOpeningPanelHandler>(Search::InactiveToo);
        panel->canChangeScene = false;
        panel->ChestsConfigs = std::move(chests);
        // Noted before the activation, so that whatever the opening pays counts as gained. A
        // second open() starts the count afresh.
        coinsBefore = hub().getCoins();
        panel->object().setActive(true);
    }

    int coinsGained() const { return hub().getCoins() - coinsBefore; }

    Ref<ChestOpeningPanelHandler> panel;
    int coinsBefore = 0;
};

TEST_F(ChestOpening, SharesItsTokensAmongDistinctCardsOfTheWeightedRarity) {
    const ChestContents contents = ChestContents::draw(chest(3, 10, 0), 0);
    ASSERT_EQ(contents.cards().size(), 3u);
    int tokens = 0;
    for (const auto& [skill, amount] : contents.cards()) {
        EXPECT_EQ(skill->UpgradePrices, PriceListIds::LIST_PRICE_COMMON);
        // The tokens are already the player's when draw() returns; no separate step grants them.
        EXPECT_EQ(hub().getTokenCount(skill->Id), amount);
        tokens += amount;
    }
    EXPECT_EQ(tokens, 10);
}

TEST_F(ChestOpening, ACapDropsTokensAndLimitsTheRefund) {
    // The second argument of draw() caps the tokens, and 0 means no cap. With 1, a dealt card
    // holds one token, and the tokens left out bring no coins.
    const ChestContents capped = ChestContents::draw(chest(2, 10, 0, 0, 500), 1);
    for (const auto& card : capped.cards()) EXPECT_EQ(card.amount, 1);
    EXPECT_EQ(capped.allCoins(), 0);
    // 500 coins over 25 tokens are 20 a token. The cap leaves one token to refund, so the player
    // gets 20 and the chest's own 40.
    EXPECT_EQ(ChestContents::draw(barren(chest(2, 25, 40, 0, 500)), 1).allCoins(), 60);
}

TEST_F(ChestOpening, TakesItsCoinsOffAGemRefund) {
    EXPECT_EQ(ChestContents::draw(barren(chest(2, 50, 0, 100)), 0).refundedGems(), 100);
    // The 2000 coins in the chest take 20 gems off the refund of 100, which is 100 coins to the
    // gem.
    EXPECT_EQ(ChestContents::draw(barren(chest(2, 50, 2000, 100)), 0).refundedGems(), 80);
}

// Each refunded token adding its float share would come to a hair over the price: rounded up, one more than was paid.
TEST_F(ChestOpening, ARefundOfEveryTokenPaysBackThePriceAndNoMore) {
    // One coin over ten tokens is 0.1 each, and 0.1f added ten times gives 1.0000001, which would
    // round up to 2.
    EXPECT_EQ(ChestContents::draw(barren(chest(2, 10, 0, 0, 1)), 0).allCoins(), 1);
    EXPECT_EQ(ChestContents::draw(barren(chest(2, 15, 0, 3)), 0).refundedGems(), 3);
    EXPECT_EQ(ChestContents::draw(barren(chest(2, 20, 0, 2)), 0).refundedGems(), 2);
}

TEST_F(ChestOpening, ContinueRunsTheCallersActionThenClearsItWithTheCapAndTheSkippedOffer) {
    open({chest(1, 1, 0)});
    int runs = 0;
    // The action sets all three again, putting a successor in its own place. They are cleared
    // after it has run, not before, and the successor does not run, or runs would be 11.
    panel->ContinueButtonAction = Callback<>::unowned([this, &runs] {
        ++runs;
        panel->ForcedTokensCount = 3;
        panel->SkipDoubleChestButtonOnce = true;
        panel->ContinueButtonAction = Callback<>::unowned([&runs] { runs += 10; });
    });
    panel->OnContinueClicked();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(panel->ContinueButtonAction);
    EXPECT_EQ(panel->ForcedTokensCount, 0);
    EXPECT_FALSE(panel->SkipDoubleChestButtonOnce);
}

TEST_F(ChestOpening, ForcesTheCardsThatTheTutorialNeeds) {
    hub().tutorialDailyRewardsCompleted() = false;
    // The two draws depend on their order: the first grants its card, so the second finds a
    // changed profile and forces the next one.
    EXPECT_EQ(ChestContents::draw(chest(1, 1, 0), 0).cards().at(0).skill, hub().getSkills()->PlayerClassSkillStandard);
    EXPECT_EQ(ChestContents::draw(chest(1, 1, 0), 0).cards().at(0).skill, hub().getSkills()->HealthPack);
}

TEST_F(ChestOpening, DealsSevenCardsAtMost) {
    hub().addXp(10'000'000);
    // The chest asks for nine cards and has tokens enough for them. The raised level and the
    // second rarity widen the choice, so that the limit decides and not a lack of skills.
    const auto large = chest(9, 30, 0);
    large->RareTokenFrequency = 1;
    open({large});
    panel->TapToOpenClicked();
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(SceneObject::findByName("Buttons/Continue")); }));
    EXPECT_EQ(panel->findAllInChildren<SkillCardHandler>().size(), 7u);
}

TEST_F(ChestOpening, PaysARefundOnceWhetherOrNotTheVideoIsWatched) {
    open({barren(chest(2, 10, 40, 0, 500))});
    panel->AnotherChestClicked();
    panel->OnRewardedVideoEnded(false);
    panel->OnContinueClicked();
    // 500 for the tokens, none of which could be dealt, and 40 that the chest holds.
    EXPECT_EQ(coinsGained(), 540);

    open({barren(chest(2, 10, 40, 0, 500))});
    panel->AnotherChestClicked();
    panel->OnRewardedVideoEnded(true);
    panel->OnContinueClicked();
    // 40 + 2 × 500: the video repeats the refund but not the coins that the chest holds.
    EXPECT_EQ(coinsGained(), 1040);
}

TEST_F(ChestOpening, OpensAListInTurnAndPaysWhatIsLeftWhenTheSceneGoes) {
    // Coins of 1, 20 and 300 show in the sum which chests have paid: 1 after the first Continue,
    // and 321 once the change of scene has paid the other two.
    open({chest(1, 1, 1), chest(1, 1, 20), chest(1, 1, 300)});
    panel->OnContinueClicked();
    runFrames();
    EXPECT_TRUE(panel->object().isActive());
    EXPECT_EQ(coinsGained(), 1);
    loadScene("- {name: Empty}");
    EXPECT_EQ(coinsGained(), 321);
}

TEST_F(ChestOpening, QuittingBeforeContinueLosesNothing) {
    open({chest(1, 1, 40), chest(1, 1, 300)});
    relaunch();
    EXPECT_EQ(coinsGained(), 340);
}

TEST_F(ChestOpening, AKillBeforeContinueLosesNothingEitherAndPaysOnce) {
    // An owed chest is recorded by its path, so this takes one from the resources rather than one
    // made by the test.
    const auto kept = Resources::load<TokenCurrencyChest>("Config/TokenCurrencyChests/MissionChest");
    const auto cardsHeld = [] {
        int cards = 0;
        for (const SavedLevelString& held : profile().tokens) cards += held.value;
        return cards;
    };
    open({kept, kept});
    // Only the first chest has been drawn by now and the second still waits in the list, so this
    // counts the cards of one.
    const int cardsOfOne = cardsHeld();
    const int coinsOfOne = kept->CoinsAmount();
    ASSERT_GT(cardsOfOne, 0);
    runFrames();

    // The first launch pays what is owed; the second must find nothing left and change no amount.
    for (const char* launch : {"the first after the kill", "one more"}) {
        SCOPED_TRACE(launch);
        relaunchAfterAKill();
        EXPECT_EQ(coinsGained(), 2 * coinsOfOne);
        EXPECT_EQ(cardsHeld(), 2 * cardsOfOne);
        EXPECT_FALSE(hub().ChestCoinsOwed());
        EXPECT_TRUE(hub().ChestsOwed().empty());
    }
}

TEST_F(ChestOpening, AChestAddedToAnOpenPanelIsKeptAcrossAKillToo) {
    const auto kept = Resources::load<TokenCurrencyChest>("Config/TokenCurrencyChests/MissionChest");
    const int coinsOfOne = kept->CoinsAmount();
    open({kept});
    // The panel is already active, so recording the debts on activation alone would lose this
    // chest in a kill.
    panel->addChest(kept);
    runFrames();
    relaunchAfterAKill();
    EXPECT_EQ(coinsGained(), 2 * coinsOfOne);
    EXPECT_TRUE(hub().ChestsOwed().empty());
}

TEST_F(ChestOpening, OpeningAChestOwedTwiceForgetsTheLatestAndKeepsTheEarliersSize) {
    const auto kept = Resources::load<TokenCurrencyChest>("Config/TokenCurrencyChests/MissionChest");
    hub().ChestsOwed() = {{.chest = kept->path(), .planetNumber = 8}};
    // The list now holds the chest twice, first for planet 8 without a cap and then with a cap of
    // 1. Forgetting removes the later entry, so the one for planet 8 remains.
    ChestContents::owe(kept, 1);
    ChestContents::forgetOwed(kept);
    ASSERT_EQ(hub().ChestsOwed().size(), 1u);
    EXPECT_EQ(hub().ChestsOwed().front().planetNumber, 8);
    EXPECT_EQ(hub().ChestsOwed().front().forcedTokensCount, 0);
}

TEST_F(ChestOpening, AChestOwedFromAMissionIsOpenedAtTheNextLaunchAsBigAsItsPlanetMadeIt) {
    const int coins = hub().getCoins();
    hub().ChestsOwed() = {{.chest = "Config/TokenCurrencyChests/MissionChest", .planetNumber = 8},
                          {.chest = "Config/TokenCurrencyChests/MissionChest"}};
    // The test has filled the list directly, so it must save it before the kill, or the next
    // launch would have no debt to read.
    hub().savePlayerData();
    runFrames();
    relaunchAfterAKill();
    // A player of level 1 would get 40 coins from either out of a mission.
    EXPECT_EQ(hub().getCoins() - coins, 150 + 40);
    EXPECT_TRUE(hub().ChestsOwed().empty());
}

}  // namespace

}  // namespace corvane
