/*
 * Plays through the life of daily and calendar tasks: drawing, running, lapsing at midnight,
 * claiming, rerolling and reading them from records. A slot holds a task id while the progress
 * sits on the task's trophy, so two tasks on one trophy share a count, and several cases turn on
 * when that count is kept or started over. Remote JSON goes in through applyRemote, time moves
 * with WallClock::jump, and results are read back from the hub and the task database.
 */
#include "rewards/tasks/daily_tasks.h"

#include "engine/core/date_time.h"
#include "rewards/daily/daily_rewards.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "state/utils.h"
#include "support/catalogue_test.h"

namespace corvane {
namespace {

// The clock starts at 08:00, so 24 - 8 = 16 hours are left of the first day.
constexpr int kUntilMidnight = 16 * kSecondsPerHour;

class Tasks : public CatalogueTest {
protected:
    Tasks() { moveTimeWithTheDeviceClock(); }

    static DailyTasks& database() { return *hub().dailyTasksDatabase; }
    static Trophy& killsTrophy() { return *hub().getTrophies()->TrophiesDictionary.at("TASK_KILLS"); }
    static void kill(int enemies) { TrophiesManager::AddTrophyProgress(killsTrophy(), enemies); }
    static int kills() { return hub().GetTrophyProgress(killsTrophy()); }
};

TEST_F(Tasks, ExpireAfterMidnightUnlessTheyWaitToBeClaimed) {
    ASSERT_EQ(hub().GetDailyTaskID(0, false), "Kills");
    // Enough kills to make slot 0 claimable, which exempts it from the midnight change; slot 1
    // stays unfinished and has to go.
    kill(1000);
    WallClock::jump(kUntilMidnight);
    // The end is inclusive: at midnight exactly the task still runs, and one second later the
    // check replaces it.
    EXPECT_TRUE(hub().DailyTaskIsActive("FreeChests", false));
    WallClock::jump(1);
    hub().CheckDailyTasks();
    EXPECT_EQ(hub().GetDailyTaskID(0, false), "Kills");
    EXPECT_NE(hub().GetDailyTaskID(1, false), "FreeChests");

    // Claiming ends the exemption, so the next check may fill the slot anew.
    hub().CollectDailyTaskReward(0, false);
    EXPECT_TRUE(hub().GetTrophiesNotificationsQueue().empty());
    hub().CheckDailyTasks();
    EXPECT_NE(hub().GetDailyTaskID(0, false), "Kills");
}

TEST_F(Tasks, NoTrophyIdIsNeverARunningTask) {
    ASSERT_EQ(hub().GetDailyTaskID(0, false), "Kills");
    ASSERT_TRUE(hub().IsTrophyDailyTaskActive("TASK_KILLS"));
    // This edits the task in the database itself, so a running task now has a trophy id that
    // equals the empty string asked for.
    database().GetDailyTaskDict().valueOr("Kills")->trophyID.clear();
    ASSERT_TRUE(hub().DailyTaskIsActive("Kills", false));
    EXPECT_FALSE(hub().IsTrophyDailyTaskActive("")) << "even with a running task whose trophy id is empty";
}

TEST_F(Tasks, ATaskStartsAtMidnightOfItsDateAlsoBefore1970) {
    hub().SetDailyTask(0, "Kills", false);
    // Now minus 24 hours plus 16 hours is eight hours ago, the midnight before 08:00.
    EXPECT_EQ(hub().GetTaskStartTime("Kills", false), Utils::getPlayerTimestamp() - kSecondsPerDay + kUntilMidnight);
    // A developer offset larger than the clock puts the player 100 s before 1970, on 31 December 1969.
    hub().SetPlayerTimeDiff(static_cast<int>(Utils::getSystemTimestamp() + 100));
    // The player's time is now -100. Rounding towards zero would give day 0; the start must round
    // down to -86400.
    hub().SetDailyTask(0, "Kills", false);
    EXPECT_EQ(hub().GetTaskStartTime("Kills", false), -kSecondsPerDay);
}

TEST_F(Tasks, PointsAreCappedByTheChestIfThereIsOne) {
    // The weekly task's 3 points are cut to the 2 that the chest needs.
    database().chestRewardsList = {{"RareChest", 2}};
    hub().CollectDailyTaskReward(2, true);
    EXPECT_EQ(hub().GetDailyTaskChestCount(false), 2);
    // Without a chest there is no cap, so the daily task's 1 point makes 2 + 1 = 3.
    database().chestRewardsList.clear();
    hub().CollectDailyTaskReward(0, false);
    EXPECT_EQ(hub().GetDailyTaskChestCount(false), 3);
}

TEST_F(Tasks, MalformedRecordsAreRejected) {
    const auto parse = [](std::string_view text) {
        return DailyTask::Deserialize(split(text, ','), "id", true,
                                      hub().dailyRewardsDatabase->GetDailyRewardTypeDict());
    };
    // In turn: unknown trophy, unreadable target, zero days, too many days, unknown gear, missing
    // amount, and two negative amounts.
    for (const char* bad : {"NOPE,5,,,1,Coins,,1", "TASK_KILLS,x,,,1,Coins,,1", "TASK_KILLS,5,,,0,Coins,,1",
                            "TASK_KILLS,5,,,99999,Coins,,1", "TASK_KILLS,5,,,1,Gear,NOPE,1", "TASK_KILLS,5,,,1,Coins,",
                            "TASK_KILLS,5,,,1,Coins,,-1", "TASK_KILLS,5,,,1,Gems,,-5000"})
        EXPECT_FALSE(parse(bad)) << bad;
    EXPECT_TRUE(parse("TASK_KILLS,5,,,1,Coins,,1")->bIsBig);
    // The ninth field turns over the size passed in rather than setting it: here true becomes
    // false, while TRUE makes the calendar's C_1 below a big task.
    EXPECT_FALSE(parse("TASK_KILLS,5,,,1,Coins,,1,true")->bIsBig);
    // Zero is the lowest amount accepted.
    EXPECT_EQ(parse("TASK_KILLS,5,,,1,Coins,,0")->amount, 0);

    // The points that a chest needs, or none where the record is skipped.
    const std::optional<int> skipped;
    for (const auto& [record, points] : {std::pair{"RareChest,4", std::optional(4)},
                                         {"RareChest,1", std::optional(1)},
                                         {"RareChest,0", skipped},
                                         {"RareChest,-1", skipped},
                                         {"RareChest", skipped},
                                         {"RareChest,x", skipped}}) {
        const std::optional<DailyRewardChest> chest = DailyRewardChest::Deserialize(split(record, ','));
        EXPECT_EQ(chest ? std::optional(chest->collectTimes) : skipped, points) << record;
    }
}

TEST_F(Tasks, ARemoteTaskOrChestThatWouldTakeIsSkipped) {
    // Survivors keep the id of their own key: dropping DailyTask_0 does not renumber DailyTask_1.
    applyRemote(R"({"DailyTasks": {"Count": "2", "DailyTask_0": "TASK_KILLS,9,0,,1,Coins,,-5000",
                                   "DailyTask_1": "TASK_KILLS,9,,,1,Coins,,5", "ChestCount": "2",
                                   "ChestTask_0": "RareChest,-4", "ChestTask_1": "EpicChest,6"}})");
    EXPECT_THAT(database().GetDailyTaskDict().keys(), testing::ElementsAre("DailyTask_1"));
    ASSERT_EQ(database().chestRewardsList.size(), 1);
    EXPECT_EQ(database().chestRewardsList.front().collectTimes, 6);
}

TEST_F(Tasks, RemotePricesOrPointsWithANegativeNumberChangeNothing) {
    // Each list is judged by itself. One negative number rejects the whole list, so 1,2,-3 leaves
    // 5, 10, 15; an unreadable one counts as 0, so 4,x becomes 4 and 0.
    applyRemote(R"({"DailyTasks": {"RerollCost": "1,2,-3", "Points": "4,x"},
                    "DailyTasksCalendar": {"RerollCost": "6,7,8", "Points": "-1,2"}})");
    const DailyTasks& tasks = database();
    EXPECT_EQ(std::tuple(tasks.rerollSmallCost, tasks.rerollBigCost, tasks.rerollAllCost), std::tuple(5, 10, 15))
        << "rerolling all would pay the player";
    EXPECT_EQ(std::pair(tasks.pointsSmall, tasks.pointsBig), std::pair(4, 0));
    EXPECT_EQ(std::tuple(tasks.calendarRerollSmallCost, tasks.calendarRerollBigCost, tasks.calendarRerollAllCost),
              std::tuple(6, 7, 8));
    EXPECT_EQ(std::pair(tasks.calendarPointsSmall, tasks.calendarPointsBig), std::pair(1, 3))
        << "a claim would take a point off the chest";
}

TEST_F(Tasks, TwoSlotsOnOneTrophyShareItsProgressAndAnEmptyDeckLeavesItsSlotEmpty) {
    // A condition on a skill that does not exist keeps the one big task from being drawn, which
    // leaves slot 2 empty.
    hub().getTrophies()->TrophiesDictionary.at("TASK_UPGRADES")->Conditions = {{"ID", "NO_SUCH_SKILL"}};
    applyRemote(
        R"({"DailyTasks": {"Count": "1", "DailyTask_0": "TASK_KILLS,9,,,1,Coins,,1", "BigCount": "1", "DailyBigTask_0": "TASK_UPGRADES,9,,,1,Coins,,1"}})");
    // Two small slots and a single small task: both get DailyTask_0 and so the same trophy.
    EXPECT_EQ(hub().GetDailyTaskID(1, false), "DailyTask_0");
    EXPECT_EQ(hub().GetDailyTaskID(2, false), "");
    kill(4);
    // Slot 0 still runs on the trophy, so drawing for slot 1 must not reset the 4 kills.
    database().DrawTask(1, false);
    EXPECT_EQ(kills(), 4);

    hub().RerollTasks();
    hub().CheckDailyTasks();
    EXPECT_EQ(kills(), 0);

    kill(9);
    hub().CollectDailyTaskReward(0, false);
    database().DrawTask(1, false);
    EXPECT_EQ(kills(), 0) << "a claimed task has nothing left to share";
}

TEST_F(Tasks, ARemoteTaskSurvivesARelaunch) {
    constexpr const char* kRemote =
        R"({"DailyTasks": {"Count": "2", "DailyTask_0": "TASK_KILLS,9,,,1,Coins,,1", "DailyTask_1": "TASK_COINS,9,,,1,Coins,,1"}})";
    applyRemote(kRemote);
    kill(4);
    relaunch();
    // Changing the scene rebuilds the task lists before the remote records are applied again; the
    // slot must keep its id through that, or the 4 kills would be lost.
    Scenes::load("Empty");
    EXPECT_EQ(hub().GetDailyTaskID(0, false), "DailyTask_0");
    applyRemote(kRemote);
    kill(1);
    EXPECT_EQ(kills(), 5);
}

TEST_F(Tasks, ACalendarHandsOutEachTaskOnceAndItsLastOnesNeverExpire) {
    // The calendar C starts on 14 January, runs nine days and has three tasks, found under C_0 to
    // C_2.
    applyRemote(R"({"DailyTasksCalendar": {"Count": "1", "TaskCalendar_0": "C,T,,3,14-1,9,RareChest,"},
                    "DailyTasksCalendarConfig": {"C_0": "TASK_EVENT_KILLS,5,0,,1,Coins,,1", "C_1": "TASK_EVENT_KILLS,9,1,,1,Coins,,1,TRUE", "C_2": "TASK_EVENT_COINS,5,2,,1,Coins,,1"}})");
    // The chest needs the points of all three tasks: 1 + 3 for the big C_1 + 1 = 5.
    EXPECT_EQ(database().GetCurrentCalendar()->chestReward.collectTimes, 5);
    // C_1 comes next in order, but slot 0 already holds its trophy through C_0, so slot 1 passes
    // on to C_2.
    EXPECT_EQ(hub().GetDailyTaskID(1, true), "C_2");

    hub().CollectCalendarTaskReward(0);
    EXPECT_EQ(database().DrawCalendarTask(0)->id, "C_1");
    // Each task lasts one day, yet with none left to follow it C_2 stays active three days later.
    WallClock::jump(3 * kSecondsPerDay);
    EXPECT_TRUE(hub().DailyTaskIsActive("C_2", true));
    hub().CollectCalendarTaskReward(0);
    hub().CollectCalendarTaskReward(1);
    EXPECT_EQ(hub().GetDailyTaskChestCount(true), 5);

    // With all three handed out, an emptied slot finds nothing and stays empty.
    hub().SetDailyTask(1, "", true);
    hub().CheckCalendarDailyTasks();
    EXPECT_FALSE(hub().GetCalendarTask(1));
}

TEST_F(Tasks, ACalendarTaskLeavesTheUnclaimedRewardOfADailyTaskOnItsTrophy) {
    // The 60 kills make the daily task claimable before a calendar task arrives on the same
    // trophy. Resetting the trophy for the newcomer would lose that reward.
    kill(60);
    applyRemote(R"({"DailyTasksCalendar": {"Count": "1", "TaskCalendar_0": "C,T,,1,14-1,9,RareChest,"},
                    "DailyTasksCalendarConfig": {"C_0": "TASK_KILLS,60,0,,1,Coins,,1"}})");
    EXPECT_EQ(hub().GetDailyTaskID(0, true), "C_0");
    EXPECT_TRUE(killsTrophy().IsReadyToClaim());
}

TEST_F(Tasks, AnOrderedTaskWaitsWhileItsTrophyIsHeldAndLockedSkillsAreNotDrawn) {
    profile().smallTaskOrder = 0;
    // DailyTask_1 waits because slot 0 holds its trophy, and DailyTask_2 needs a skill that is
    // still locked, which leaves DailyTask_3 for slot 1.
    applyRemote(R"({"DailyTasks": {"Count": "4",
        "DailyTask_0": "TASK_KILLS,5,0,false,1,Coins,,1", "DailyTask_1": "TASK_KILLS,9,1,false,1,Coins,,1",
        "DailyTask_2": "TASK_SHOTGUN_KILLS,9,,,1,Coins,,1", "DailyTask_3": "TASK_COINS,9,,,1,Coins,,1"}})");
    EXPECT_EQ(hub().GetDailyTaskID(0, false), "DailyTask_0");
    EXPECT_EQ(hub().GetDailyTaskID(1, false), "DailyTask_3");

    // Emptying slot 0 frees TASK_KILLS, so the task with order 1 gets its turn.
    hub().SetDailyTask(0, "", false);
    EXPECT_EQ(database().DrawTask(0, false)->id, "DailyTask_1");
}

}  // namespace

}  // namespace corvane
