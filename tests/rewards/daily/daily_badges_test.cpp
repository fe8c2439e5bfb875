/*
 * Checks the badge that counts waiting daily goods, and the console commands that the same
 * component registers when its flag asks for it. A badge is spawned from scene text with the flags
 * a test passes in, and these decide what it counts and which events it joins. The tests then
 * change tasks, chests or the clock through the hub and read back the Count label, the profile or
 * the logged errors. The label follows events, so after a debug call DailyTaskChanged is raised
 * before the label is read.
 */
#include "rewards/daily/daily_login_notifications.h"

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/ui/text.h"
#include "rewards/tasks/daily_tasks.h"
#include "rewards/trophies/trophies_manager.h"
#include "rewards/trophies/trophy.h"
#include "state/console_command_manager.h"
#include "state/utils.h"
#include "support/game_test.h"

namespace corvane {
namespace {

// The second field of an entry is the target, 9 for all four big tasks, and the number in a key is
// the index that `taskid` takes.
constexpr std::string_view kRemoteTasks = R"({"DailyTasks": {
    "Count": "4", "DailyTask_0": "TASK_KILLS,5,,,1,Coins,,1", "DailyTask_1": "TASK_MISSIONS,2,,,1,Coins,,1",
    "DailyTask_2": "TASK_COINS,9,,,1,Coins,,1", "DailyTask_3": "TASK_FREE_CHESTS,2,,,1,Coins,,1",
    "BigCount": "4", "DailyBigTask_0": "TASK_MANY_KILLS,9,,,7,Gems,,1", "DailyBigTask_1": "TASK_UPGRADES,9,,,7,Gems,,1",
    "DailyBigTask_2": "TASK_COOL_MISSIONS,9,,,7,Gems,,1", "DailyBigTask_3": "TASK_MANY_MISSIONS,9,,,7,Gems,,1"}})";

class DailyBadges : public GameTest {
protected:
    DailyBadges() { hub().completeTutorialWithoutUltraBossAnimation(); }

    // Doubled braces are literal ones to formatText, so {0} alone is replaced, by the flags. The
    // component finds its two children through the relative paths ./Hint and ./Count, so their
    // names must match.
    Ref<DailyLoginNotifications> badge(std::string_view flags) {
        const Ref<SceneObject> made = spawn(formatText(R"({{Canvas: {{}}, children: [{{name: Badge, rect: {{size: 48}},
            DailyLoginNotifications: {{notificationHint: [./Hint], notificationCount: ./Count, {0}}},
            children: [{{name: Hint, rect: {{size: 48}}}}, {{name: Count, rect: {{size: 48}}, Text: {{}}}}]}}]}})",
                                                       flags));
        return made->findInChildren<DailyLoginNotifications>();
    }
    static std::string countOn(const DailyLoginNotifications& shown) {
        return shown.object().findChild("Count")->find<Text>()->text();
    }

    static AssetRef<Trophy> trophyIn(int slot) {
        return hub().dailyTasksDatabase->findTask(hub().GetDailyTaskID(slot, false), false)->GetTrophy();
    }
    static void finish(int slot) {
        const AssetRef<Trophy> trophy = trophyIn(slot);
        TrophiesManager::SetTrophyProgress(trophy, trophy->TargetValueProgress);
    }
    // A true result tells only that the line was accepted: commands with a wrong slot or id pass
    // here too and report through the logged errors.
    static void command(std::string_view line) { EXPECT_TRUE(ConsoleCommandManager::CallConsoleCommand(line)) << line; }
};

TEST_F(DailyBadges, CountsTheTasksAndTheChestThatWaitToBeClaimed) {
    const Ref<DailyLoginNotifications> shown = badge("checkDailyTasksNotifications: true");
    EXPECT_EQ(countOn(*shown), "0");
    EXPECT_FALSE(shown->object().findChild("Hint")->isActiveSelf());
    finish(0);
    finish(2);
    EXPECT_EQ(countOn(*shown), "2") << "a completed trophy refreshes it";
    hub().SetDebugTaskChest(4, false);
    hub().DailyTaskChanged();
    EXPECT_EQ(countOn(*shown), "3");
    EXPECT_TRUE(shown->object().findChild("Hint")->isActiveSelf());

    const Ref<DailyLoginNotifications> other = badge("checkDailyRewardsNotifications: true");
    EXPECT_NE(countOn(*other), "3") << "each copy counts its own groups";
}

TEST_F(DailyBadges, LeaveTheEventsThatTheirFlagsNameWhenTheyAreDisabled) {
    const Ref<DailyLoginNotifications> left = badge("checkDailyTasksNotifications: true");
    // The flag is read as the badge is disabled. The first badge has it on and leaves the task
    // events; the second has it off and stays joined, then gets it back so that its recount
    // includes tasks.
    left->setEnabled(false);
    const Ref<DailyLoginNotifications> stillListening = badge("checkDailyTasksNotifications: true");
    stillListening->checkDailyTasksNotifications = false;
    stillListening->setEnabled(false);
    stillListening->checkDailyTasksNotifications = true;

    finish(0);
    hub().DailyTaskChanged();
    EXPECT_EQ(countOn(*left), "0") << "a hidden badge stays as it was";
    EXPECT_EQ(countOn(*stillListening), "1") << "its flag was off as it went, so it kept the task events";
}

TEST_F(DailyBadges, TheSeriesCommandsCountOnTheGameClock) {
    badge("registerConsoleCommands: true");
    hub().SetPlayerTimeDiff(5 * kSecondsPerHour);
    // Day 3 is stored as last reward 2, claimed exactly one day ago, which makes the following day
    // due now.
    command("dailyday 3");
    EXPECT_EQ(profile().lastDailyReward, 2);
    EXPECT_EQ(profile().lastDailyRewardTimestap, Utils::getSystemTimestamp() - kSecondsPerDay);
    // The two days are counted from now, not from the stamp that `dailyday` left, which would make
    // three.
    command("dailydayback 2");
    EXPECT_EQ(profile().lastDailyReward, 2);
    EXPECT_EQ(profile().lastDailyRewardTimestap, Utils::getSystemTimestamp() - 2 * kSecondsPerDay);

    // The argument counts from one and is stored less one, so 4 becomes 3; 0 has no such value and
    // leaves the 3 in place.
    command("dailychesttimes 4");
    EXPECT_EQ(profile().dailyRewardChestCollected, 3);
    command("dailychesttimes 0");
    EXPECT_EQ(profile().dailyRewardChestCollected, 3);
}

TEST_F(DailyBadges, TaskCommandsPutATaskBySizeOrTrophyAndComplainOfBadOnes) {
    relaunch(kRemoteTasks);
    loadScene("- {name: Empty}");
    badge("registerConsoleCommands: true");
    // A number picks from the small list for slots 0 and 1 and from the big list for slot 2, while
    // a trophy name is looked up: TASK_COINS gives DailyTask_2.
    const std::pair<const char*, std::pair<int, const char*>> puts[] = {
        {"taskid 0 3", {0, "DailyTask_3"}},
        {"taskid 2 3", {2, "DailyBigTask_3"}},
        {"taskid 1 TASK_COINS", {1, "DailyTask_2"}},
        {"taskidb 2 1", {2, "DailyBigTask_1"}},
    };
    for (const auto& [line, placed] : puts) {
        command(line);
        EXPECT_EQ(hub().GetDailyTaskID(placed.first, false), placed.second) << line;
    }
    EXPECT_EQ(trophyIn(2)->TargetValueProgress, 9);

    command("taskend 0");
    EXPECT_TRUE(trophyIn(0)->IsReadyToClaim());

    // Slot 7 does not exist, index 99 is past the four tasks, and `ctaskid` needs a task calendar,
    // which the remote text does not have. The errors are matched in this order.
    command("taskid 7 1");
    command("taskid 0 99");
    command("ctaskid 0 1");
    EXPECT_THAT(takeErrors(),
                testing::ElementsAre(testing::HasSubstr("WRONG TASK SLOT"), testing::HasSubstr("WRONG TASK ID"),
                                     testing::HasSubstr("NO ACTIVE TASK CALENDAR")));
}

}  // namespace
}  // namespace corvane
