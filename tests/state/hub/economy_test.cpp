/*
 * Exercises the hub's bookkeeping of currencies, cards, revives, experience, ranks, owned items
 * and purchases, mostly with values at the edge of what is allowed. Tests change balances through
 * the hub or write the saved profile directly, then compare the balance with what was announced by
 * events, analytics and trophies. Announced and stored amounts can differ, for example when a cap
 * cuts a grant. Changes heard from an event are kept in order in one list.
 */
#include <limits>

#include "leaderboards/custom_reward.h"
#include "rewards/trophies/corvane_trophies.h"
#include "skills/catalogue/corvane_skills.h"
#include "support/game_test.h"

namespace corvane {
namespace {

using testing::Contains;
using testing::ElementsAre;

class HubEconomy : public GameTest {
protected:
    // Consent comes first because several tests read the analytics events that follow.
    HubEconomy() { hub().SetGDPRAnalyticsAndSupport(true); }

    void listenTo(Event<int>& event) {
        // The callback holds this fixture by pointer, so the fixture has to live as long as the
        // event can be raised.
        event.add(Callback<int>::unowned([this](int change) { heard.push_back(change); }));
    }

    std::vector<int> heard;
};

TEST_F(HubEconomy, OnlyReportedPositiveGrantsReachAnalytics) {
    listenTo(hub().GemsAmountChanged);
    hub().addGems(100, "chest");
    hub().addGems(20, "quiet", false);
    hub().addGems(-50, "refund");
    hub().spendGems(30);

    EXPECT_THAT(heard, ElementsAre(100, 20, -50, -30));
    EXPECT_EQ(hub().getGems(), 40);
    // The negative grant counts as spent, 50 + 30 = 80. The session count below takes in the
    // grants but not the spending: 100 + 20 - 50 = 70.
    EXPECT_EQ(hub().getSpendGems(), 80);
    EXPECT_EQ(hub().getSessionGemCount(), 70);
    const auto events = eventsSent("analytics", "economy_currencyGiven");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].at("currency").asText(), "HC");
    EXPECT_EQ(events[0].at("amount").asInt(), 100);
}

TEST_F(HubEconomy, CoinsCountTowardsTheirOwnTrophies) {
    hub().addCoins(30, "chest");
    hub().addCoins(500, "quiet", false);
    hub().addCrystals(4, "base");
    hub().spendCoins(7);

    // The unreported 500 and the crystals add nothing to the trophy.
    EXPECT_EQ(profile().TrophiesData().at("TROPHY_COLLECT_COINS_BRONZE").Progress, 30);
    EXPECT_EQ(profile().TrophiesData().at("TROPHY_SPEND_COINS").Progress, 7);
}

TEST_F(HubEconomy, AnOverflowingGrantIsDroppedWhole) {
    listenTo(hub().CoinsAmountChanged);
    // Only 647 below the largest int, so a grant of 1000 can't fit. It is refused as a whole
    // instead of filling the balance up, and nobody is told of it.
    profile().coins = profile().crystals = 2'147'483'000;
    hub().addCoins(1000, "test");
    hub().addCrystals(1000, "test");

    EXPECT_EQ(hub().getCoins(), 2'147'483'000);
    EXPECT_EQ(hub().getCrystals(), 2'147'483'000);
    EXPECT_EQ(hub().getTotalCollectedCoins(), 0);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(eventsSent("analytics", "economy_currencyGiven").empty());
}

TEST_F(HubEconomy, AGrantOrTakeBackThatWouldWrapABalanceOrACardCountIsDroppedWhole) {
    const int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    profile().gems = -1;
    // -1 plus the smallest int would wrap round to a large positive balance.
    hub().addGems(least, "test");
    EXPECT_EQ(hub().getGems(), -1) << "below 0 stays below 0";
    hub().addTokens("ASSAULT_RIFLE", most);
    hub().addTokens("ASSAULT_RIFLE", 1);
    EXPECT_EQ(hub().getTokenCount("ASSAULT_RIFLE"), most);
    hub().addTokens("TURRET", -5);
    hub().addTokens("TURRET", least);
    EXPECT_EQ(hub().getTokenCount("TURRET"), -5) << "a take-back as its owner asks, but never round";
    // -1 minus -2,147,483,648 is 2,147,483,647, which just fits. The change can't be announced by
    // negating the amount, since its opposite is larger than an int can hold.
    hub().spendGems(least);
    EXPECT_EQ(hub().getGems(), most) << "a spend goes as it is written, and tells of it without overflowing";
}

TEST_F(HubEconomy, RevivesStayBetweenZeroAndTheCap) {
    listenTo(hub().RevivesAmountChanged);
    hub().SpendUsableRevive();
    hub().AddUsableRevives(4);
    EXPECT_EQ(hub().getUsableRevives(), 4);
    hub().AddUsableRevives(3);
    EXPECT_EQ(hub().getUsableRevives(), 5);
    // The event tells the amount asked for: -1 although there was nothing to spend, and 3 although
    // the cap of 5 let in one.
    EXPECT_THAT(heard, ElementsAre(-1, 4, 3));
}

TEST_F(HubEconomy, ACapBelowZeroLeavesTheRevivesThatThePlayerHolds) {
    relaunch(R"({"Subscription": {"MaxRevives": "-1"}})");
    profile().revivesToUse = 3;
    hub().AddUsableRevives(1);
    EXPECT_EQ(hub().getUsableRevives(), 4) << "the built-in cap of 5 holds";
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(HubEconomy, ExperienceCarriesOverLevelsAndOnlyTheLastIsReported) {
    hub().addXp(3499);
    EXPECT_EQ(hub().getRemainingXpToLevelUp(), 1);
    // 3499 + 1001 = 4500 XP. The first level takes 3500, and the other 1000 are a quarter of the
    // 4000 for the next.
    EXPECT_FLOAT_EQ(hub().getPlayerLevelProgressAfterAdd(1001, 1, 3499), 0.25f);

    // The 1 completes level 1, the next four numbers are the full steps of levels 2 to 5, and 10
    // are left over at level 6.
    hub().addXp(1 + 4000 + 4900 + 6300 + 7700 + 10);
    EXPECT_EQ(hub().getPlayerLevel(), 6);
    EXPECT_EQ(hub().getPlayerXp(), 10);
    EXPECT_EQ(eventsSent("attribution", "af_level_achieved").size(), 1u);
    EXPECT_TRUE(eventsSent("attribution", "af_level_5").empty());

    // A sum past the largest int keeps every point: the last level costs 42700 from level 31 on.
    hub().addXp(std::numeric_limits<int>::max());
    // The steps from level 6 to 31 take 647,500 XP and the 50,277 after them 42,700 each, which
    // leaves 8,257.
    EXPECT_EQ(hub().getPlayerLevel(), 50'308);
    EXPECT_EQ(hub().getPlayerXp(), 8'257);

    // The sum of the steps from level 2 to 5: 4000 + 4900 + 6300. The call below gives a single
    // step, and past the end of the table that is the last one.
    EXPECT_EQ(hub().GetExperienceToLevel(5, false, 2), 15200);
    EXPECT_EQ(hub().GetExperienceToLevel(99), 42700);
    EXPECT_EQ(hub().getXpForTime(9.9f), 0);
    EXPECT_EQ(hub().getXpForTime(9999), 0);
}

TEST_F(HubEconomy, ARemoteExperienceTableAppliesFromTheNextSceneUnlessALevelIsFree) {
    // A step of 0 would give a level away, so the second table is refused whole and the built-in
    // 3500 remains.
    for (const auto& [table, firstStep] : {std::pair("100,200", 100), std::pair("100,0", 3500)}) {
        relaunch(fmt::format(R"({{"Player": {{"Experience": "{}"}}}})", table));
        loadScene("- name: Empty");
        EXPECT_EQ(hub().getRemainingXpToLevelUp(), firstStep);
    }
}

TEST_F(HubEconomy, RankPointsClimbTheLadderAndStopAtItsTop) {
    hub().addPlayerRankPoints(600);
    EXPECT_EQ(hub().getPlayerRankLevel(), 2);
    // The first two ranks take 550 of the 600 points. Both are climbed in one grant, which sends a
    // single event.
    EXPECT_EQ(hub().getPlayerRankPoints(), 50);
    EXPECT_THAT(hub().AchievementOffersToShow(), ElementsAre("AchievementOfferEventRank3"));
    EXPECT_EQ(eventsSent("analytics", "player_changedRank").size(), 1u);
    EXPECT_TRUE(hub().shouldShowRankUpPopup());

    hub().addPlayerRankPoints(1'000'000);
    hub().addPlayerRankPoints(100);
    EXPECT_EQ(hub().getPlayerRankLevel(), 7);
    EXPECT_EQ(hub().getPlayerRankPoints(), 0);
    // The total stops at what the whole ladder costs; points beyond the top are not kept.
    EXPECT_EQ(hub().getPlayerTotalRankPoints(), 100'550);
}

TEST_F(HubEconomy, RemoteThresholdsBeyondTheLadderClimbPastItsTop) {
    relaunch(R"({"Ranks": {"RankPointsThresholds": "10, 10, 10, 10, 10, 10, 10, 10, 10, 10"}})");
    ASSERT_EQ(hub().getPlayerMaxRankLevel(), 7);
    hub().addPlayerRankPoints(1000);
    EXPECT_EQ(hub().getPlayerRankLevel(), 10);
    EXPECT_EQ(hub().getPlayerRankPoints(), 0);
    // Ten thresholds of 10 make 100, and the other 900 points are dropped. Ranks above 7 borrow
    // its name.
    EXPECT_EQ(hub().getPlayerTotalRankPoints(), 100);
    EXPECT_EQ(hub().getPlayerRankName(10), hub().getPlayerRankName(7));
}

TEST_F(HubEconomy, RankTablesWaitForRemoteConfiguration) {
    profile().rankPoints = 250;
    hub().savePlayerData();
    restartWithoutManagers(
        R"({"Ranks": {"RankPointsThresholds": "200, 900", "RankReward_01": "WEAPON_PLAYER_RAY_GUN"}})");
    addManagers();
    // Until the remote values arrive the built-in table holds, where the first rank takes 300: 300
    // - 250 = 50.
    EXPECT_EQ(hub().getRankPointsToLevel(1), 50);
    // Asked for before the remote table is there, so the reward can be given only once it has
    // arrived.
    hub().migrateRankRewards();
    awaitRemoteConfig();
    runFrames();

    // The remote table takes 200 for the first rank, so 50 of the 250 points remain.
    EXPECT_EQ(hub().getPlayerRankPoints(), 50);
    EXPECT_THAT(hub().GetBoughtSkillsIds(), Contains("RAY_GUN"));
    EXPECT_EQ(hub().getPlayerRankReward(1).rewardType, CustomRewardType::WEAPON);
    EXPECT_EQ(hub().getPlayerRankReward(3).rewardType, CustomRewardType::NONE);

    hub().getSkills()->RayGun->BuyCost = 400;
    // The player now owns the reward from an earlier purchase, so gems take its place.
    hub().AddBoughtBefourUnlockSkillId("RAY_GUN");
    EXPECT_EQ(hub().getPlayerRankReward(1).rewardName, "50 GEMS");
}

TEST_F(HubEconomy, AnItemBringsItsCompanionsEvenInACircle) {
    const CorvaneSkills& skills = *hub().getSkills();
    // The two items name each other, so following companions has to stop at those already visited.
    // The empty entry is passed over.
    skills.Shotgun->SkillsToBeBoughtWithThisSkill = {skills.Charge, nullptr};
    skills.Charge->SkillsToBeBoughtWithThisSkill = {skills.Shotgun, skills.Stimpack};
    profile().boughtSkillsIds = {"SHOTGUN"};
    // The shotgun is owned already, yet adding it again still brings the companions that are
    // lacking.
    hub().AddBoughtSkillId("SHOTGUN");
    hub().AddBoughtSkillId("SPOON");

    EXPECT_THAT(hub().GetBoughtSkillsIds(), ElementsAre("SHOTGUN", "CHARGE", "STIMPACK"));
    EXPECT_EQ(hub().getSkillValue("SPOON"), 0);
    EXPECT_EQ(takeErrors().size(), 2u);
}

TEST_F(HubEconomy, AReplacementItemGetsTheOldItemsLevelsAndCardsOnTopOfItsOwn) {
    profile().boughtSkillsIds = {"FASTER_MOVEMENT"};
    profile().skills = {{"FASTER_MOVEMENT", 3}};
    profile().tokens = {{"FASTER_MOVEMENT_STANDARD", 5}, {"FASTER_MOVEMENT", 10}};
    hub().ReplaceBoughtSkillId("FASTER_MOVEMENT", "FASTER_MOVEMENT_STANDARD");

    EXPECT_EQ(hub().getSkillLevel("FASTER_MOVEMENT_STANDARD"), 3);
    // 5 + 10 = 15. The cards are copied, so the old item still counts its 10.
    EXPECT_EQ(hub().getTokenCount("FASTER_MOVEMENT_STANDARD"), 15) << "no card of the old item is left behind";
    EXPECT_EQ(hub().getTokenCount("FASTER_MOVEMENT"), 10);
    hub().ReplaceBoughtSkillId("FASTER_MOVEMENT", "FASTER_MOVEMENT_STANDARD");
    EXPECT_EQ(hub().getTokenCount("FASTER_MOVEMENT_STANDARD"), 15) << "the new item is owned now";
}

TEST_F(HubEconomy, ACancelledPurchaseLeavesItsPriceBehind) {
    hub().AddVerifiedPurchase("trial", 2);
    hub().AddVerifiedPurchase("gems", 3);
    hub().AddVerifiedPurchase("gems", 4);
    hub().RemoveVerifiedPurchaseIds("trial");
    EXPECT_THAT(hub().GetVerifiedPurchasesIds(), ElementsAre("gems"));
    // The second purchase of "gems" added neither an id nor its price of 4. After a removal the
    // two lists differ in length, so an id can't be matched to a price by position.
    EXPECT_THAT(hub().GetVerifiedPurchasesDollarsPrices(), ElementsAre(2, 3));

    hub().RemoveVerifiedPurchaseIds("gems");
    // Whether the player pays is decided by the ids, not by the prices that stay behind.
    EXPECT_FALSE(hub().IsPayingUser());
    EXPECT_THAT(hub().GetVerifiedPurchasesDollarsPrices(), ElementsAre(2, 3));
}

TEST(LevelLists, MergeKeepsTheLargerValues) {
    std::vector<SavedLevelString> local{{"a", 3}, {"b", 9}};
    // "a" rises from 3 to 5, "b" keeps its 9 against 1, and "c", unknown so far, is added.
    mergeLists(local, {{"a", 5}, {"b", 1}, {"c", 2}});
    EXPECT_EQ(local, (std::vector<SavedLevelString>{{"a", 5}, {"b", 9}, {"c", 2}}));
}

}  // namespace
}  // namespace corvane
