/*
 * Drives the trophy rules through TrophiesManager's static calls and reads the outcome back from
 * the hub. Reports, sets, completions and claims change a trophy's progress and claim state, the
 * finished count of its tier and the notification queue, which the tests then compare. Base
 * trophies are recounted from the building slots, and holder shares come from a parsed text
 * answer. Several tests relaunch halfway to see what a new load keeps or rebuilds, so the order of
 * claim, change and relaunch matters.
 */
#include "base/model/base_builder_data.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "shell/localization/localizer.h"
#include "skills/catalogue/corvane_skills.h"
#include "state/utils.h"
#include "support/catalogue_test.h"

namespace corvane {
namespace {

class Trophies : public CatalogueTest {
protected:
    static CorvaneTrophies& catalogue() { return *hub().getTrophies(); }
    // Hands out the catalogue's own entry, so a field changed through it, such as
    // TargetValueProgress or Conditions, is what the manager works with next.
    static AssetRef<Trophy> trophy(std::string_view id) { return catalogue().TrophiesDictionary.at(id); }
    static int progress(std::string_view id) { return TrophiesManager::GetPlayerTrophyProgress(trophy(id)); }
    static int finishedBronze() { return hub().FinishedTrophiesAmount.at(catalogue().BronzeTier); }
};

TEST_F(Trophies, AllHaveTheirTexts) {
    // Keeps the loop below from passing on a dictionary that has no entries to check.
    EXPECT_TRUE(catalogue().TrophiesDictionary.contains("TROPHY_BUY_CARDS_GOLD"));
    for (const auto& [id, entry] : catalogue().TrophiesDictionary) {
        // Joining the title and the description lets one search find the missing-text marker in
        // either of them.
        EXPECT_FALSE(contains(Localizer::text(id) + Localizer::text(entry->DescriptionId), "#NOTFOUND#")) << id;
    }
}

TEST_F(Trophies, CountEventsThatDoNotContradictTheirConditions) {
    const TrophyList& list = catalogue().CollectSomethingTrophies;
    // The amounts are powers of ten, so the sum tells which reports counted. COINS matches (1),
    // GEMS contradicts the item (10 is dropped), PLANET says nothing about the item and so counts
    // (100), and the last flag keeps the 1000 out: 1 + 100 = 101.
    TrophiesManager::AddListTrophyProgress(list, 1, {{"ITEM", "COINS"}});
    TrophiesManager::AddListTrophyProgress(list, 10, {{"ITEM", "GEMS"}});
    TrophiesManager::AddListTrophyProgress(list, 100, {{"PLANET", "3"}});
    TrophiesManager::AddListTrophyProgress(list, 1000, {}, true);
    EXPECT_EQ(progress("TROPHY_COLLECT_COINS_GOLD"), 101);
}

TEST_F(Trophies, ASetMovesProgressDownAndComingBackToTheTargetCompletesAgain) {
    const AssetRef<Trophy> kills = trophy("TROPHY_KILL_ENEMIES_BRONZE");
    TrophiesManager::AddTrophyProgress(kills, 90);
    // Adding the largest int to 90 has to end at the target; a plain int sum would overflow before
    // it could be capped.
    TrophiesManager::AddTrophyProgress(kills, std::numeric_limits<int>::max());
    EXPECT_EQ(progress(kills->Id), kills->TargetValueProgress);
    TrophiesManager::ClaimTrophy(kills);
    EXPECT_TRUE(kills->IsFinished());

    // A set, unlike a report, may lower progress, even on a trophy that was already claimed.
    TrophiesManager::SetTrophyProgress(kills, 1);
    EXPECT_EQ(progress(kills->Id), 1);
    TrophiesManager::SetTrophyProgressToCompleted(kills);
    EXPECT_TRUE(kills->IsProgressCompleted());
    EXPECT_FALSE(kills->IsFinished()) << "ready to claim again";
    // The first completion queued the trophy itself and the trophy for a first trophy. The second
    // completion queues the trophy again, but the first-trophy one does not come back.
    EXPECT_THAT(hub().GetTrophiesNotificationsQueue(), testing::ElementsAre(kills->Id, "TROPHY_GET_TROPHY", kills->Id));
    TrophiesManager::DebugSetAllTrophiesProgress("0");
    EXPECT_EQ(progress(kills->Id), 0);
}

TEST_F(Trophies, LegacyLockedAndIdleTaskTrophiesIgnoreEvents) {
    // One id for each case in the test's name, in that order: legacy, locked, idle task. Even an
    // outright completion leaves them at 0.
    for (const char* id : {"TROPHY_EVERY_EVENT", "TROPHY_REVIVE_TWICE", "TASK_EVENT_KILLS"}) {
        TrophiesManager::SetTrophyProgressToCompleted(trophy(id));
        EXPECT_EQ(progress(id), 0) << id;
    }
}

// A task's trophy may still hold the target of another task. Any report brings it up to date before its conditions
// are looked at, and a completion reaches the task's own target.
TEST_F(Trophies, ATaskTrophyTakesItsTasksTargetBeforeTheConditionsAndIsCompletedToIt) {
    const AssetRef<Trophy> task = trophy("TASK_KILLS");
    ASSERT_TRUE(hub().IsTrophyDailyTaskActive(task->Id));
    const int target = task->TargetValueProgress;
    // The stale target planted below is 1, so the real one must be larger for the refresh to show.
    ASSERT_GT(target, 1);

    task->TargetValueProgress = 1;
    TrophiesManager::AddTrophyProgress(task, 1, {}, true);
    EXPECT_EQ(task->TargetValueProgress, target) << "a report that does not count";
    EXPECT_EQ(progress(task->Id), 0);

    // Completed to this stale target, the task would stop at 1 and fall short of what it really
    // asks.
    task->TargetValueProgress = 1;
    TrophiesManager::SetTrophyProgressToCompleted(task);
    EXPECT_EQ(progress(task->Id), target);
    EXPECT_TRUE(task->IsReadyToClaim());
}

TEST_F(Trophies, ClaimsUnlockCollectionsAndTasksDoNotCountEvenAfterARelaunch) {
    TrophiesManager::SetTrophyProgressToCompleted(TrophyList{catalogue().FinishTutorial, trophy("TASK_KILLS")});
    TrophiesManager::ClaimTrophy(catalogue().FinishTutorial);
    // The task was completed and collected too, yet the bronze count stays at the 1 that the
    // tutorial trophy brought.
    hub().CollectDailyTaskReward(0, false);
    EXPECT_EQ(finishedBronze(), 1);
    relaunch();
    EXPECT_EQ(finishedBronze(), 1);

    EXPECT_FALSE(hub().GetRewardUnlockedByTrophies(catalogue().BronzeTier));
    // The same bronze count that unlocked nothing a line earlier now yields the sword, because the
    // remote table has given it a reward.
    applyRemote(R"({"TrophyRoomRewards": {"SPACE_SWORD": "1"}})");
    EXPECT_EQ(hub().GetRewardUnlockedByTrophies(catalogue().BronzeTier), hub().getSkills()->SpaceSword);
}

// The builder counts the buildings at level 3 or more, the architect those at 6 or more.
TEST_F(Trophies, BuildingsCountForEveryBandTheyHaveReached) {
    const struct {
        std::vector<int> levels;
        int builders, architects;
    } bases[] = {
        {{2, 4, 6}, 2, 1},
        {{7}, 1, 1},
        {{5, 1}, 1, 0},
        {{-4, 1}, 0, 0},
        // A corrupt level is just one more building at the top, and takes no time to count.
        {{2, std::numeric_limits<int>::max()}, 1, 1},
    };
    for (const auto& [levels, builders, architects] : bases) {
        // Both trophies are reused by every row, so they go back to 0 and the counts come from
        // this row's levels alone.
        for (const char* id : {"TROPHY_BUILDER", "TROPHY_ARCHITECT"}) TrophiesManager::SetTrophyProgress(trophy(id), 0);
        hub().GetBaseBuilderData().Slots.clear();
        for (const int level : levels) hub().GetBaseBuilderData().Slots.push_back({.Level = level});
        TrophiesManager::RetroactivelyActivateBaseBuildingTrophies();
        EXPECT_EQ(progress("TROPHY_BUILDER"), builders) << testing::PrintToString(levels);
        EXPECT_EQ(progress("TROPHY_ARCHITECT"), architects) << testing::PrintToString(levels);
    }
}

TEST_F(Trophies, ABaseTrophyMatchesItsBandAsWrittenAndOneWithoutABandTakesEachBandInTurn) {
    // The band is compared as text: "03" is not "3", so the buildings at 7 and 4 leave the builder
    // at 0.
    trophy("TROPHY_BUILDER")->Conditions = {{"LEVEL", "03"}};
    trophy("TROPHY_ARCHITECT")->Conditions = {};
    hub().GetBaseBuilderData().Slots = {{.Level = 7}, {.Level = 2}, {.Level = 4}};
    TrophiesManager::RetroactivelyActivateBaseBuildingTrophies();
    EXPECT_EQ(progress("TROPHY_BUILDER"), 0);
    // Bands 6, 0 and 3, in the order of the slots, hold 1, 3 and 2 buildings: the 3 completes it on the way.
    EXPECT_EQ(progress("TROPHY_ARCHITECT"), 2);
    EXPECT_THAT(hub().GetTrophiesNotificationsQueue(), testing::Contains("TROPHY_ARCHITECT"));
}

TEST_F(Trophies, HoldersAreAShareOfThoseWhoFinishedTheTutorial) {
    // 30 holders of 200 finishers make 15 percent. The space before 30, the id the catalogue does
    // not know and the trailing comma must not stop the reading.
    TrophiesManager::parseRedisGetAllResponse("{TROPHY_FINISH_TUTORIAL=200, TROPHY_BUILDER= 30,GONE=1,}");
    EXPECT_EQ(TrophiesManager::GetPercentageOfPlayersThatHaveTrophy("TROPHY_BUILDER"), 15);
    EXPECT_EQ(hub().GetLastTrophiesRedisRequestTimestamp(), Utils::getSystemTimestamp());
    // 50 of 40 would be 125 percent, so the share is capped at 100.
    TrophiesManager::parseRedisGetAllResponse("{TROPHY_FINISH_TUTORIAL=40,TROPHY_BUILDER=50}");
    EXPECT_EQ(TrophiesManager::GetPercentageOfPlayersThatHaveTrophy("TROPHY_BUILDER"), 100);

    // With no finishers there is nothing to divide by, and the share is 0.
    TrophiesManager::parseRedisGetAllResponse("{}");
    EXPECT_EQ(TrophiesManager::GetPercentageOfPlayersThatHaveTrophy("TROPHY_BUILDER"), 0);
}

// An answer zeroes every count and is then read piece by piece. One that stops at an unreadable piece leaves the time
// unstamped, so that the next check asks again.
TEST_F(Trophies, AHoldersAnswerIsReadUpToItsFirstBadPieceAndOnlyAWholeOneIsStamped) {
    const auto holders = [](std::string_view id) { return hub().GetTrophiesData().at(id).SuccessfulPlayersAmount; };
    // In the first row 7 is read before the bad piece and the 9 after it never is. 3000000000 does
    // not fit a 32-bit int and is unreadable like a word, while "1=2" yields its first value and
    // still counts as whole.
    const struct {
        const char* answer;
        int builders;
        bool stamped;
    } answers[] = {
        {"{TROPHY_BUILDER=7,broken,TROPHY_FINISH_TUTORIAL=9}", 7, false},
        {"{TROPHY_BUILDER=seven}", 0, false},
        {"{TROPHY_BUILDER=3000000000}", 0, false},
        {"{TROPHY_BUILDER=1=2}", 1, true},
    };
    for (const auto& [answer, builders, stamped] : answers) {
        // Fills both counts first, so that a zero afterwards proves the answer cleared them. This
        // whole answer also stamps the time, hence the reset that follows.
        TrophiesManager::parseRedisGetAllResponse("{TROPHY_FINISH_TUTORIAL=200,TROPHY_BUILDER=50}");
        hub().SetLastTrophiesRedisRequestTimestamp(0);
        TrophiesManager::parseRedisGetAllResponse(answer);
        EXPECT_EQ(holders("TROPHY_BUILDER"), builders) << answer;
        EXPECT_EQ(holders("TROPHY_FINISH_TUTORIAL"), 0) << answer;
        EXPECT_EQ(hub().GetLastTrophiesRedisRequestTimestamp(), stamped ? Utils::getSystemTimestamp() : 0) << answer;
    }

    // Too short to hold its brackets, an answer is no answer at all.
    TrophiesManager::parseRedisGetAllResponse("{TROPHY_FINISH_TUTORIAL=200,TROPHY_BUILDER=50}");
    hub().SetLastTrophiesRedisRequestTimestamp(0);
    for (const char* cut : {"", "}"}) {
        TrophiesManager::parseRedisGetAllResponse(cut);
        EXPECT_EQ(holders("TROPHY_BUILDER"), 50) << cut;
        EXPECT_EQ(hub().GetLastTrophiesRedisRequestTimestamp(), 0) << cut;
    }
}

// Each load sets the base trophies to the buildings that stand, also below what a trophy had.
TEST_F(Trophies, TheBaseRebuildAtEachLoadSetsTheBuildersProgressToTheBuildingsThatStand) {
    hub().GetBaseBuilderData().Slots = {{.Level = 3}, {.Level = 3}, {.Level = 4}};
    TrophiesManager::RetroactivelyActivateBaseBuildingTrophies();
    ASSERT_TRUE(trophy("TROPHY_BUILDER")->IsReadyToClaim());
    TrophiesManager::ClaimTrophy(trophy("TROPHY_BUILDER"));
    hub().GetBaseBuilderData().Slots = {{.Level = 3}};
    // The completion above queued its own notice; clearing it means that anything found after the
    // relaunch was queued by the rebuild.
    hub().GetTrophiesNotificationsQueue().clear();

    relaunch();
    EXPECT_EQ(progress("TROPHY_BUILDER"), 1);
    EXPECT_FALSE(trophy("TROPHY_BUILDER")->IsReadyToClaim());
    EXPECT_TRUE(hub().GetTrophiesNotificationsQueue().empty());
    // Progress fell from 3 to 1, but the claim already made still counts for its tier.
    EXPECT_EQ(hub().FinishedTrophiesAmount.at(catalogue().SilverTier), 1);
}

TEST_F(Trophies, DeveloperCommandsSetProgressByPositionAndIgnoreBadArguments) {
    const AssetRef<Trophy> first = catalogue().TrophiesDictionary.values().front();
    // Wrong number of arguments, then words in place of numbers, then positions out of range:
    // counting starts at 1, so 0 is as wrong as 999.
    for (const char* bad : {"", "1", "1 2 3", "x 5", "1 five", "0 5", "999 5"}) {
        TrophiesManager::DebugSetTrophyProgress(bad);
        EXPECT_EQ(progress(first->Id), 0) << bad;
    }
    TrophiesManager::DebugSetAllTrophiesProgress("lots");
    EXPECT_EQ(progress(first->Id), 0);
    EXPECT_TRUE(wasLogged("tropall takes a progress"));

    TrophiesManager::DebugSetTrophyProgress("1 5");
    // Progress stops at the target, so a first trophy that asks for less than 5 ends at its own
    // target.
    EXPECT_EQ(progress(first->Id), std::min(5, first->TargetValueProgress));
    TrophiesManager::DebugSetTrophyProgress("1 0");
    EXPECT_EQ(progress(first->Id), 0);
}

}  // namespace

}  // namespace corvane
