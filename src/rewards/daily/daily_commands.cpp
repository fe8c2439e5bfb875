// The developer commands of daily rewards, tasks and calendars, which one badge registers.

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "rewards/daily/daily_login_notifications.h"
#include "rewards/daily/daily_rewards.h"
#include "rewards/tasks/daily_tasks.h"
#include "rewards/trophies/trophies_manager.h"
#include "state/console_command_manager.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/profile/player_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

/// A number, or 0 for anything else.
int numberIn(std::string_view text) { return parseInt(text).value_or(0); }

/// Two values separated by one blank; a missing second one is empty.
std::pair<std::string, std::string> twoValues(const std::string& argument) {
    // "2 15" gives "2" and "15", and anything after a second blank is ignored.
    const std::vector<std::string> parts = split(argument, ' ');
    return {parts.empty() ? "" : parts[0], parts.size() > 1 ? parts[1] : ""};
}

// Neither shortcut checks its pointer, so the commands need a GameData with its task database in
// place.
GameData& hub() { return *GameData::Instance(); }
DailyTasks& tasks() { return *hub().dailyTasksDatabase; }

/// Completes the task in that slot, if the profile has the slot and it holds a task.
void endTaskIn(int slot, bool isCalendar) {
    // numberIn() reads text that is not a number as 0, so a mistyped or missing slot means the
    // first one.
    if (slot < 0 || slot >= std::ssize(hub().taskSlots(isCalendar))) return;
    const std::shared_ptr<DailyTask> task = tasks().findTask(hub().GetDailyTaskID(slot, isCalendar), isCalendar);
    const AssetRef<Trophy> trophy = task ? task->GetTrophy() : nullptr;
    // Progress is set to the target, not added to, so it does not matter how far the trophy had
    // come.
    if (trophy) TrophiesManager::SetTrophyProgress(trophy, trophy->TargetValueProgress, {}, false);
}

/// Puts a task into a slot and starts its trophy afresh, with no event and no save.
void storeTask(int slot, const DailyTask& task, bool isCalendar) {
    // The task counts through its trophy, so the trophy's old progress is cleared last; otherwise
    // a task could start partly or wholly done.
    hub().SetDailyTask(slot, task.id, isCalendar);
    tasks().SetTrophyData(task.id, isCalendar);
    hub().ResetTrophyProgress(task.trophyID);
}

}  // namespace

void DailyLoginNotifications::RegisterConsoleCommands() {
    using Commands = ConsoleCommandManager;
    // Each handler receives its argument as one text and does its own splitting and range checks,
    // mostly dropping negative numbers without a message.
    Commands::RegisterConsoleCommand("dailyday", {this, &dailyDay}, "Daily reward set currentday [day]");
    Commands::RegisterConsoleCommand("dailydayback", {this, &dailyDayBack},
                                     "Set last Daily reward collected 0 = today, 1 = yesterday, 2 = 2 days ago");
    Commands::RegisterConsoleCommand("dailytimes", {this, &dailyTimes}, "how much player collected all rewards");
    Commands::RegisterConsoleCommand("dailychest", {this, &dailyChest}, "daily chest progress");
    Commands::RegisterConsoleCommand("dailychesttimes", {this, &dailyChestTimes}, "how much time chest was collected");
    Commands::RegisterConsoleCommand("taskend", {this, &taskEnd}, "end task for slot x (from 0)");
    Commands::RegisterConsoleCommand(
        "taskmissed", {this, &taskMissed},
        "Set task Star Date from now x - slot, y - day back (1 = yesterday, 2 = 2 days ago)");
    Commands::RegisterConsoleCommand("taskchest", {this, &taskChest}, "Set daily chest progress");
    Commands::RegisterConsoleCommand("taskchesttimes", {this, &taskChestTimes}, "how much time chest was collected");
    Commands::RegisterConsoleCommand("taskid", {this, &taskId}, "Set task on slot");
    Commands::RegisterConsoleCommand("taskidb", {this, &taskIdBig}, "Set big task on slot");
    Commands::RegisterConsoleCommand("calendarreset", {this, &calendarReset}, "Reset Calendar");
    Commands::RegisterConsoleCommand("calendarprogress", {this, &calendarProgress}, "Set Calendar progress");
    Commands::RegisterConsoleCommand("ctaskend", {this, &calendarTaskEnd}, "calendar end task for slot x (from 0)");
    Commands::RegisterConsoleCommand("ctaskid", {this, &calendarTaskId}, "Set calendar task on slot");
    Commands::RegisterConsoleCommand("ctaskchest", {this, &calendarTaskChest}, "Set Calendar task chest progress");
    Commands::RegisterConsoleCommand("ctaskendall", {this, &calendarTaskEndAll},
                                     "add all stas to done list besides of current");
}

// The claim time of the daily series is kept on the game clock, so these two count from it.

void DailyLoginNotifications::dailyDay(const std::string& argument) {
    // The index stored is one less than the day typed, with the last claim dated a day back: 3
    // stores index 2, claimed 24 hours ago. Day 0 stores -1, which is still written, since only
    // lower values leave the index alone.
    const int day = numberIn(argument);
    if (day >= 0) hub().SetDebugDailyReward(day - 1, Utils::getSystemTimestamp() - kSecondsPerDay, -1);
}

void DailyLoginNotifications::dailyDayBack(const std::string& argument) {
    // The index is left as it is: any value below -1 does that.
    constexpr int kKeepDay = -2;
    // 0 dates the last claim at this moment and 2 dates it 48 hours back. The days are widened
    // before multiplying, because 30000 of them already make 2592000000 seconds, more than a
    // 32-bit int holds.
    const int days = numberIn(argument);
    if (days >= 0)
        hub().SetDebugDailyReward(kKeepDay, Utils::getSystemTimestamp() - std::int64_t{days} * kSecondsPerDay, -1);
}

void DailyLoginNotifications::dailyTimes(const std::string& argument) {
    const int times = numberIn(argument);
    // Only the count is meant here: -2 keeps the index, as in dailyDayBack(), and -1 fills the
    // place of the claim time.
    if (times >= 0) hub().SetDebugDailyReward(-2, -1, times);
}

void DailyLoginNotifications::dailyChest(const std::string& argument) {
    const int points = numberIn(argument);
    // The -1 stands in the place of the collected times, which dailyChestTimes() sets.
    if (points >= 0) hub().SetDebugDailyChest(points, -1, false);
}

void DailyLoginNotifications::dailyChestTimes(const std::string& argument) {
    const int times = numberIn(argument);
    // The number is stored less one, so 1 stores 0 and 3 stores 2. 0 is turned away because it
    // would become -1, the value that dailyChest() passes for a count it does not set.
    if (times >= 1) hub().SetDebugDailyChest(-1, times - 1, false);
}

// The flag chooses between the daily slots and those of the calendar; calendarTaskEnd() passes
// true to the same helper.
void DailyLoginNotifications::taskEnd(const std::string& argument) { endTaskIn(numberIn(argument), false); }

void DailyLoginNotifications::taskMissed(const std::string& argument) {
    const auto [slotText, daysText] = twoValues(argument);
    const int slot = numberIn(slotText);
    const int days = numberIn(daysText);
    // "1 2" moves the start of the task in slot 1 two days back. Without a second value the days
    // are 0 and the task starts now. The date is counted from the player timestamp, unlike the
    // claim time of the daily series.
    if (slot >= 0 && days >= 0)
        hub().SetDebugTaskStartDate(slot, Utils::getPlayerTimestamp() - std::int64_t{days} * kSecondsPerDay);
}

void DailyLoginNotifications::taskChest(const std::string& argument) {
    const int points = numberIn(argument);
    if (points >= 0) hub().SetDebugTaskChest(points, false);
}

void DailyLoginNotifications::taskChestTimes(const std::string& argument) {
    const int times = numberIn(argument);
    // Unlike dailyChestTimes(), this passes the number on as typed, and so accepts 0.
    if (times >= 0) hub().DebugSetTaskChestCollectedTimes(times);
}

void DailyLoginNotifications::taskId(const std::string& argument) { putDailyTask(argument, false); }
void DailyLoginNotifications::taskIdBig(const std::string& argument) { putDailyTask(argument, true); }

void DailyLoginNotifications::putDailyTask(const std::string& argument, bool isBig) {
    const auto [slotText, second] = twoValues(argument);
    const int slot = numberIn(slotText);
    if (slot < 0) return;
    const int n = numberIn(second);

    // "0 7" asks for DailyTask_7, or for DailyBigTask_7 with the big command. A word and a typed 0
    // both arrive here as n = 0, which is why the text itself is compared with "0" before it is
    // taken for a trophy.
    std::string id = formatText(isBig ? "DailyBigTask_{0}" : "DailyTask_{0}", n);
    // Not a number: the second value names a trophy, whose first task is meant.
    if (n < 1 && second != "0") {
        const DailyTaskList& all = tasks().dailyTasksList;
        const auto first = std::ranges::find(all, second, &DailyTask::trophyID);
        id = first == all.end() ? "" : (*first)->id;
    }
    // The slot is checked before it serves as an index into the same list.
    if (slot >= std::ssize(tasks().tasksList)) return Debug::LogError("WRONG TASK SLOT");
    if (tasks().tasksList[slot]) id = formatText("DailyBigTask_{0}", n);

    const std::shared_ptr<DailyTask> task = tasks().GetDailyTaskDict().valueOr(id);
    // Nothing has been changed up to this point, so a wrong id leaves the slot with the task it
    // had.
    if (!task) return Debug::LogError("WRONG TASK ID");
    // Big tasks go into the daily slots too, hence false for either command.
    storeTask(slot, *task, false);
}

void DailyLoginNotifications::calendarReset(const std::string& /*argument*/) { hub().SetLastCollectedCalendar(""); }

void DailyLoginNotifications::calendarProgress(const std::string& argument) {
    const int days = numberIn(argument);
    // The reset comes before the search for a calendar, so with none running this command has the
    // effect of calendarReset().
    hub().SetLastCollectedCalendar("");
    const std::shared_ptr<DailyRewardCalendar> calendar = hub().dailyRewardsDatabase->GetCurrentCalendar();
    if (!calendar) return;
    // CollectCalendar() is given only a day, so the calendar that the days belong to is named
    // first.
    hub().SetLastCollectedCalendar(calendar->calendarName);
    // The argument is the day to stand on, and the days before it are collected, counted from 0: 4
    // collects 0, 1 and 2, while 1 collects none.
    for (int day = 0; day <= days - 2; ++day) hub().CollectCalendar(std::to_string(day));
}

void DailyLoginNotifications::calendarTaskEnd(const std::string& argument) { endTaskIn(numberIn(argument), true); }

void DailyLoginNotifications::calendarTaskId(const std::string& argument) {
    const auto [slotText, second] = twoValues(argument);
    const int slot = numberIn(slotText);
    // Text that is not a number becomes 0 here; a calendar task cannot be chosen by its trophy as
    // in putDailyTask().
    const int n = numberIn(second);
    if (slot < 0 || n < 0) return;
    if (slot >= std::ssize(tasks().tasksList)) return Debug::LogError("WRONG TASK SLOT");
    const std::shared_ptr<DailyTaskCalendar> calendar = tasks().GetCurrentCalendar();
    if (!calendar) return Debug::LogError("NO ACTIVE TASK CALENDAR");
    // Ids in a calendar start with its name: for a calendar named SPRING, the number 3 looks up
    // SPRING_3 among that calendar's own tasks.
    const std::shared_ptr<DailyTask> task =
        calendar->GetTaskDict().valueOr(formatText("{0}_{1}", calendar->calendarName, n));
    if (!task) return Debug::LogError("WRONG TASK ID");
    storeTask(slot, *task, true);
}

void DailyLoginNotifications::calendarTaskChest(const std::string& argument) {
    const int points = numberIn(argument);
    // Shares its setter with taskChest(); true turns it to the calendar's chest.
    if (points >= 0) hub().SetDebugTaskChest(points, true);
}

void DailyLoginNotifications::calendarTaskEndAll(const std::string& /*argument*/) {
    const std::shared_ptr<DailyTaskCalendar> calendar = tasks().GetCurrentCalendar();
    if (!calendar) return Debug::LogError("NO ACTIVE TASK CALENDAR");
    // The tasks now held in calendar slots 0 and 1 are left out, so those two can still be
    // finished in the usual way.
    for (const std::shared_ptr<DailyTask>& task : calendar->dailyTasksList) {
        if (task->id != hub().GetDailyTaskID(0, true) && task->id != hub().GetDailyTaskID(1, true))
            hub().CollectCalendar(task->id);
    }
    // The status takes the length of the whole list, tasks in the slots included: a calendar of 10
    // tasks gives 10.
    hub().SetCalendarTaskStatus(static_cast<int>(calendar->dailyTasksList.size()));
}

}  // namespace corvane
