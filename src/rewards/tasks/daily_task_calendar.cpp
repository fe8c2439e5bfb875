/*
 * Builds a calendar event from its remote records and decides which of its tasks goes into a slot
 * next. Drawing has two phases: a saved position walks once through the sorted list, and after
 * that a random pick is made from the tasks neither collected nor held. The position, the slots
 * and the collected marks live in GameData, while the calendar holds just the configuration and a
 * lookup table built from it.
 */
#include "rewards/tasks/daily_task_calendar.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "rewards/daily/daily_records.h"
#include "rewards/tasks/daily_tasks.h"
#include "state/game_data.h"
#include "state/profile/player_data.h"

namespace corvane {
namespace {

enum Item : std::size_t { kName, kTitle, kTab, kTaskCount, kStartDate, kDays, kChest, kDeepLink };

}  // namespace

void DailyTaskCalendar::describe(Type<DailyTaskCalendar>& type) {
    DESCRIBE_FIELDS(type, calendarName, lockitName, tabLockitName, startTime, endTime, popupDeeplink, dailyTasksList,
                    chestReward);
}

std::shared_ptr<DailyTaskCalendar> DailyTaskCalendar::Deserialize(const RemoteRecord& data,
                                                                  const DailyRewardTypes& types, int pointsSmall,
                                                                  int pointsBig) {
    if (data.size() <= kDeepLink) return nullptr;
    const int days = parseInt(data[kDays]).value_or(0);
    const std::optional<std::int64_t> start = calendarStartTime(data[kStartDate], days);
    // One prefix serves both to find the task records and to form the task ids, so ids of
    // calendars with different names stay apart.
    const std::string prefix = data[kName] + "_";
    const int taskCount = parseInt(data[kTaskCount]).value_or(0);
    DailyTaskList tasks =
        DailyTask::DeserializeAll(remoteRecords("DailyTasksCalendarConfig", prefix, taskCount), prefix, false, types);
    if (days < 1 || !start || tasks.empty()) return nullptr;
    // Sorting comes after the ids are given, so an id tells the record's position and not the
    // place in the order. Orders 2, -1, 1 leave the ids ending in 1, 2, 0. Tasks of equal order
    // keep their record order.
    std::ranges::stable_sort(tasks, {}, &DailyTask::order);

    const auto calendar = std::make_shared<DailyTaskCalendar>();
    calendar->calendarName = data[kName];
    calendar->lockitName = data[kTitle];
    calendar->tabLockitName = data[kTab];
    calendar->startTime = *start;
    calendar->endTime = *start + daysToSeconds(days);
    calendar->popupDeeplink = data[kDeepLink];
    calendar->chestReward.rewardID = data[kChest];
    // The chest asks for the points of all tasks together: with 1 point for a small task and 3 for
    // a big one, two small and one big add 5. This has to run before the list is moved away below.
    for (const std::shared_ptr<DailyTask>& task : tasks)
        calendar->chestReward.collectTimes += task->bIsBig ? pointsBig : pointsSmall;
    calendar->dailyTasksList = std::move(tasks);
    return calendar;
}

const DailyTasksById& DailyTaskCalendar::GetTaskDict() {
    // Built on first use, so dailyTasksList must not change once a lookup has been made.
    if (taskDict.empty()) {
        for (const std::shared_ptr<DailyTask>& task : dailyTasksList) taskDict.insert(task->id, task);
    }
    return taskDict;
}

bool DailyTaskCalendar::CanDrawTask(int) const {
    return GameData::Instance()->GetCalendarTaskStatus() < std::ssize(dailyTasksList) || !tasksLeft().empty();
}

std::shared_ptr<DailyTask> DailyTaskCalendar::DrawTask(int index) {
    std::shared_ptr<DailyTask> task = takeNextInOrder(index);
    if (!task) {
        const DailyTaskList left = tasksLeft();
        if (left.empty()) return nullptr;
        // Both bounds are valid indexes, which is why the empty list has to be ruled out first.
        task = left[Random::range(0, static_cast<int>(left.size()) - 1)];
    }
    GameData::Instance()->dailyTasksDatabase->handOut(*task, index, true);
    return task;
}

/// A task whose trophy the other slot holds is passed over, and comes up once the order has run out.
std::shared_ptr<DailyTask> DailyTaskCalendar::takeNextInOrder(int index) {
    const Ref<GameData> hub = GameData::Instance();
    const auto isHeldByOtherSlot = [&](const std::string& trophyID) {
        for (int slot = 0; slot < std::ssize(hub->GetCalendarTasks()); ++slot) {
            // An id from another calendar or an empty slot finds no task here and so blocks
            // nothing.
            const std::shared_ptr<DailyTask> held = GetTaskDict().valueOr(hub->GetDailyTaskID(slot, true));
            if (slot != index && held && held->trophyID == trophyID) return true;
        }
        return false;
    };

    // A negative saved position counts as the start of the list.
    for (int position = std::max(hub->GetCalendarTaskStatus(), 0); position < std::ssize(dailyTasksList); ++position) {
        // The position moves on even for a task that is then passed over. From position 1, with
        // task 1 blocked and task 2 free, it ends at 3 and task 2 is returned.
        hub->SetCalendarTaskStatus(position + 1);
        if (!isHeldByOtherSlot(dailyTasksList[position]->trophyID)) return dailyTasksList[position];
    }
    return nullptr;
}

// Leaves out what any slot holds, including the slot being refilled, so the random pick cannot
// return the task it replaces. A task that was rerolled without being collected is in the list
// again.
DailyTaskList DailyTaskCalendar::tasksLeft() const {
    const Ref<GameData> hub = GameData::Instance();
    DailyTaskList left = dailyTasksList;
    std::erase_if(left, [&](const std::shared_ptr<DailyTask>& task) {
        return hub->IsCalendarCollected(task->id) ||
               std::ranges::count(hub->GetCalendarTasks(), task->id, &DailyTasksPlayerData::id) > 0;
    });
    return left;
}

}  // namespace corvane
