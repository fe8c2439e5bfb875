/*
 * Links the task slots in the profile to the tasks in the database, for the daily list and for the
 * current calendar. A slot holds a task's id and start time; looking at a slot resolves the id and
 * may draw a new task when that fails. The check methods go through the slots and have tasks
 * redrawn once they are no longer active, sparing those with a trophy ready to claim. Collecting a
 * task claims its trophy, adds points towards a chest, saves and then fires the event.
 */
#include "state/hub/game_data_daily_tasks.h"

#include <algorithm>

#include "engine/scene/describe.h"
#include "rewards/daily/daily_records.h"
#include "rewards/tasks/daily_tasks.h"
#include "rewards/trophies/trophies_manager.h"
#include "shell/analytics/analytics_manager.h"
#include "state/game_data.h"
#include "state/profile/player_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

// The pointer leads into the list itself, so it must not be kept across a call that may resize or
// clear the slots.
const DailyTasksPlayerData* slotHolding(const std::vector<DailyTasksPlayerData>& slots, std::string_view taskID) {
    const auto slot = std::ranges::find(slots, taskID, &DailyTasksPlayerData::id);
    return slot == slots.end() ? nullptr : &*slot;
}

}  // namespace

void GameDataDailyTasks::describe(Type<GameDataDailyTasks>& type) { DESCRIBE_FIELDS(type, dailyTasksDatabase); }

const std::vector<DailyTasksPlayerData>& GameDataDailyTasks::taskSlots(bool isCalendar) const {
    return isCalendar ? profile().calendarTasksPlayerData : profile().dailyTasksPlayerData;
}

DailyTasksPlayerData& GameDataDailyTasks::slotAt(int index, bool isCalendar) {
    auto& slots = isCalendar ? profile().calendarTasksPlayerData : profile().dailyTasksPlayerData;
    // Asking for slot 3 of a list of 1 grows it to 4, which may move the entries and leave earlier
    // references dangling. A negative index skips this and makes at() throw.
    if (index >= std::ssize(slots)) slots.resize(index + 1);
    return slots.at(index);
}

void GameDataDailyTasks::CheckDailyTasks() {
    for (int slot = 0; slot < std::ssize(dailyTasksDatabase->tasksList); ++slot) {
        const bool isBig = dailyTasksDatabase->tasksList[slot];
        const std::shared_ptr<DailyTask> task = GetDailyTask(slot, isBig);
        // No task means that GetDailyTask could not resolve the slot and chose to leave it alone,
        // so nothing is drawn over it.
        if (task && needsReplacing(*task, false)) dailyTasksDatabase->DrawTask(slot, isBig);
    }
}

void GameDataDailyTasks::CheckCalendarDailyTasks() {
    for (int slot = 0; slot < DailyTaskCalendar::kSlots; ++slot) {
        const std::shared_ptr<DailyTask> task = GetCalendarTask(slot);
        // Without a current calendar GetCalendarTask returns null for each slot, and the loop
        // changes nothing.
        if (task && needsReplacing(*task, true)) dailyTasksDatabase->DrawCalendarTask(slot);
    }
}

bool GameDataDailyTasks::needsReplacing(const DailyTask& task, bool isCalendar) {
    const AssetRef<Trophy> trophy = task.GetTrophy();
    // The trophy is tested first because the rest reads it. A task whose time is up stays while
    // its trophy can be claimed, so the player does not lose a finished task.
    return !trophy || (!DailyTaskIsActive(task.id, isCalendar) && !trophy->IsReadyToClaim());
}

std::shared_ptr<DailyTask> GameDataDailyTasks::GetDailyTask(int inSlot, bool inIsBig) {
    // slotAt creates a missing slot, so a first visit reads an empty id.
    const std::string id = slotAt(inSlot, false).id;
    if (std::shared_ptr<DailyTask> task = dailyTasksDatabase->findTask(id, false)) return task;
    // An id that is not found may belong to a task the database does not know yet; drawing now
    // would replace the player's task. An empty id has nothing to lose and goes on to the draw.
    if (!id.empty() && !dailyTasksDatabase->knowsAllTasks()) return nullptr;
    return dailyTasksDatabase->DrawTask(inSlot, inIsBig);
}

std::shared_ptr<DailyTask> GameDataDailyTasks::GetCalendarTask(int inSlot) {
    // Fetched before slotAt, since the first look at a new calendar removes the calendar slots.
    const std::shared_ptr<DailyTaskCalendar> calendar = dailyTasksDatabase->GetCurrentCalendar();
    if (!calendar) return nullptr;
    const std::shared_ptr<DailyTask> task = calendar->GetTaskDict().valueOr(slotAt(inSlot, true).id);
    return task ? task : calendar->DrawTask(inSlot);
}

std::string GameDataDailyTasks::GetDailyTaskID(int inSlot, bool isCalendar) const {
    const std::vector<DailyTasksPlayerData>& slots = taskSlots(isCalendar);
    // Reads without growing the list, unlike slotAt, and returns a copy that outlives changes to
    // the slots.
    return inSlot >= 0 && inSlot < std::ssize(slots) ? slots[inSlot].id : "";
}

void GameDataDailyTasks::SetDailyTask(int inSlot, std::string_view id, bool isCalendar) {
    // The start is the midnight of the player's day, not the moment of the draw, so a task drawn
    // at 15:00 has already used 15 hours.
    slotAt(inSlot, isCalendar) = {std::string(id), midnightOf(Utils::getPlayerTimestamp())};
}

bool GameDataDailyTasks::DailyTaskIsActive(const std::string& taskID, bool isCalendar) {
    if (taskID.empty()) return false;
    // The id may lie in a calendar slot, which the first look at a new calendar removes.
    const std::string id = taskID;
    dailyTasksDatabase->SetTrophyData(id, isCalendar);

    const std::shared_ptr<DailyTask> task = dailyTasksDatabase->findTask(id, isCalendar);
    // Taken after the database calls, because the pointer would not survive the removal of the
    // calendar slots.
    const DailyTasksPlayerData* slot = slotHolding(taskSlots(isCalendar), id);
    if (task && slot && task->hasTimeLeft(slot->startTime)) return true;

    const std::shared_ptr<DailyTaskCalendar> calendar = isCalendar ? dailyTasksDatabase->GetCurrentCalendar() : nullptr;
    // When the calendar has no other task to draw, the old one stays active despite its time,
    // which keeps needsReplacing from asking for a new one. Daily tasks have no calendar here and
    // get false.
    return calendar && !calendar->CanDrawTask();
}

std::int64_t GameDataDailyTasks::GetTaskStartTime(std::string_view taskID, bool isCalendar) const {
    const DailyTasksPlayerData* slot = slotHolding(taskSlots(isCalendar), taskID);
    // Zero, for a task in no slot, is also the start time that expireAll writes.
    return slot ? slot->startTime : 0;
}

bool GameDataDailyTasks::IsTrophyDailyTaskActive(std::string_view trophyID) {
    if (trophyID.empty()) return false;
    for (const bool isCalendar : {false, true}) {
        // The size is read again on each pass, as a lookup may remove the calendar slots.
        for (int slot = 0; slot < std::ssize(taskSlots(isCalendar)); ++slot) {
            const std::shared_ptr<DailyTask> task =
                dailyTasksDatabase->findTask(GetDailyTaskID(slot, isCalendar), isCalendar);
            // The first task with this trophy decides, daily slots before calendar slots; if it is
            // inactive, later ones are not tried.
            if (task && task->trophyID == trophyID) return DailyTaskIsActive(task->id, isCalendar);
        }
    }
    return false;
}

void GameDataDailyTasks::claimTrophyOf(const DailyTask& task) {
    TrophiesManager::ClaimTrophy(task.GetTrophy());
    // Drops the notices still queued for this trophy, which would otherwise remain after the
    // claim.
    std::erase(profile().TrophiesNotificationsQueue, task.trophyID);
}

void GameDataDailyTasks::CollectDailyTaskReward(int slot, bool isBigTask) {
    const std::shared_ptr<DailyTask> task = dailyTasksDatabase->findTask(GetDailyTaskID(slot, false), false);
    if (!task) return;
    claimTrophyOf(*task);

    int& points = profile().dailyTaskChest;
    points += isBigTask ? dailyTasksDatabase->pointsBig : dailyTasksDatabase->pointsSmall;
    const DailyRewardChest* chest =
        DailyRewardChest::next(dailyTasksDatabase->chestRewardsList, GetDailyTaskChestCollectedTimes());
    // Points beyond the chest's goal are lost: with a goal of 10, 8 points and a task worth 5 end
    // at 10, not 13. Without a further chest there is no cap.
    if (chest) points = std::min(points, chest->collectTimes);
    // Incremented before it is read, so the count sent to analytics includes this task.
    const int done = ++(isBigTask ? profile().bigTasksDone : profile().smallTasksDone);
    hub().savePlayerData();

    AnalyticsEventBuilder event;
    event.AddParam("taskID", task->id).AddParam("isBig", isBigTask).AddParam("done", done);
    event.AddParam("playerLevel", hub().getPlayerLevel()).AddParam("topMission", hub().topMissionNumber());
    AnalyticsManager::SendEvent("dailyLogin_dailytask", event);
    DailyTaskCollected();
}

void GameDataDailyTasks::CollectCalendarTaskReward(int slot) {
    const std::shared_ptr<DailyTask> task = dailyTasksDatabase->findTask(GetDailyTaskID(slot, true), true);
    if (!task) return;
    hub().CollectCalendar(task->id);
    claimTrophyOf(*task);
    // The task itself tells its size here, where the daily version relies on its argument, and
    // these points have no cap.
    profile().calendarDailyTaskChest +=
        task->bIsBig ? dailyTasksDatabase->calendarPointsBig : dailyTasksDatabase->calendarPointsSmall;
    hub().savePlayerData();

    AnalyticsEventBuilder event;
    event.AddParam("taskID", task->id)
        .AddParam("playerLevel", hub().getPlayerLevel())
        .AddParam("topMission", hub().topMissionNumber());
    AnalyticsManager::SendEvent("dailyLogin_calendarDailyTask", event);
    CalendarDailyTaskCollected();
}

int GameDataDailyTasks::GetDailyTaskChestCount(bool isCalendar) const {
    return isCalendar ? profile().calendarDailyTaskChest : profile().dailyTaskChest;
}

int GameDataDailyTasks::GetDailyTaskChestCollectedTimes() const { return profile().dailyTaskChestCollectedTimes; }

void GameDataDailyTasks::CollectDailyTaskChest() {
    ++profile().dailyTaskChestCollectedTimes;
    profile().dailyTaskChest = 0;
    hub().savePlayerData();
    DailyTaskChestCollected();
}

void GameDataDailyTasks::CollectCalendarTaskChest() {
    const std::shared_ptr<DailyTaskCalendar> calendar = dailyTasksDatabase->GetCurrentCalendar();
    if (!calendar) return;
    // The daily chest returns to 0 to be filled again; -1 tells an opened calendar chest from an
    // empty one until SetLastCollectedCalendar resets it for another calendar.
    profile().calendarDailyTaskChest = -1;
    hub().savePlayerData();
    CalendarDailyTaskChestCollected();
    AnalyticsManager::SendEvent("dailyLogin_calendarDailyTaskChest",
                                AnalyticsEventBuilder().AddParam("calendar", calendar->calendarName));
}

void GameDataDailyTasks::RerollTasks() { expireAll(profile().dailyTasksPlayerData); }

void GameDataDailyTasks::RerollCalendarTasks() { expireAll(profile().calendarTasksPlayerData); }

void GameDataDailyTasks::expireAll(std::vector<DailyTasksPlayerData>& slots) {
    // The ids stay in place; drawing new tasks is left to the next check, which still spares a
    // trophy ready to claim.
    for (DailyTasksPlayerData& slot : slots) slot.startTime = 0;
    hub().savePlayerData();
}

int GameDataDailyTasks::GetTaskOrder(bool isBig) const {
    return isBig ? profile().bigTaskOrder : profile().smallTaskOrder;
}

void GameDataDailyTasks::SetTaskOrder(bool isBig, int newOrder) {
    (isBig ? profile().bigTaskOrder : profile().smallTaskOrder) = newOrder;
}

const std::vector<std::string>& GameDataDailyTasks::GetCalendarTasksDone() const { return profile().calendarDone; }

// A task calendar is never current together with a reward calendar, so it borrows that one's counter.
int GameDataDailyTasks::GetCalendarTaskStatus() const { return profile().dailyCalendarRewardChest; }
void GameDataDailyTasks::SetCalendarTaskStatus(int inValue) { profile().dailyCalendarRewardChest = inValue; }

void GameDataDailyTasks::SetDebugTaskStartDate(int slot, std::int64_t inTime) {
    // Tested here because slotAt would add slots for an index past the end and throw for a
    // negative one.
    if (slot < 0 || slot >= std::ssize(taskSlots(false))) return;
    slotAt(slot, false).startTime = inTime;
    hub().savePlayerData();
}

// Saves but fires no event, so listeners are not told of the new count.
void GameDataDailyTasks::SetDebugTaskChest(int count, bool isCalendar) {
    (isCalendar ? profile().calendarDailyTaskChest : profile().dailyTaskChest) = count;
    hub().savePlayerData();
}

void GameDataDailyTasks::DebugSetTaskChestCollectedTimes(int count) {
    // This number also picks the chest whose goal caps the points in CollectDailyTaskReward.
    profile().dailyTaskChestCollectedTimes = count;
    hub().savePlayerData();
}

}  // namespace corvane
