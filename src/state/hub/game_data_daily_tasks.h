#pragma once

#include <memory>

#include "state/hub/accessor_family.h"

namespace corvane {

class DailyTasks;
struct DailyTask;
struct DailyTasksPlayerData;

/// The saved side of daily tasks and task calendars: which task each slot holds, and the points towards the chests.
/// Collecting and rerolling save; the caller grants the goods.
class GameDataDailyTasks : public AccessorFamily<GameDataDailyTasks> {
public:
    using DailyTaskEvents = Event<>;

    static void describe(Type<GameDataDailyTasks>& type);

    /// Fills empty slots and replaces tasks whose time is up, unless they wait to be claimed.
    void CheckDailyTasks();
    void CheckCalendarDailyTasks();

    /// Both draw a task if the slot has none, and give null when there is none to draw. A daily slot with an unknown id
    /// also gives null while remote configuration may still bring that task.
    std::shared_ptr<DailyTask> GetDailyTask(int inSlot, bool inIsBig);
    std::shared_ptr<DailyTask> GetCalendarTask(int inSlot);
    /// Empty for an empty or missing slot.
    std::string GetDailyTaskID(int inSlot, bool isCalendar) const;
    /// The task's time counts from the start of the player's day.
    void SetDailyTask(int inSlot, std::string_view id, bool isCalendar);
    const std::vector<DailyTasksPlayerData>& taskSlots(bool isCalendar) const;

    /// Whether the task's time is still running. A calendar's last tasks run for as long as nothing can replace them.
    /// Asking gives the task's trophy the task's target.
    bool DailyTaskIsActive(const std::string& taskID, bool isCalendar);
    /// 0 when no slot holds the task.
    std::int64_t GetTaskStartTime(std::string_view taskID, bool isCalendar) const;
    /// The first slot whose task uses the trophy decides, daily slots before the calendar's.
    bool IsTrophyDailyTaskActive(std::string_view trophyID);

    void CollectDailyTaskReward(int slot, bool isBigTask);
    void CollectCalendarTaskReward(int slot);
    /// The calendar's is -1 once its chest has been opened.
    int GetDailyTaskChestCount(bool isCalendar) const;
    int GetDailyTaskChestCollectedTimes() const;
    void CollectDailyTaskChest();
    void CollectCalendarTaskChest();

    /// Makes every task of the list expire.
    void RerollTasks();
    void RerollCalendarTasks();

    /// The position of the next ordered task of that size.
    int GetTaskOrder(bool isBig) const;
    void SetTaskOrder(bool isBig, int newOrder);
    const std::vector<DailyTasksPlayerData>& GetCalendarTasks() const { return taskSlots(true); }
    const std::vector<std::string>& GetCalendarTasksDone() const;
    /// The position of the calendar's next task in order.
    int GetCalendarTaskStatus() const;
    void SetCalendarTaskStatus(int inValue);

    void SetDebugTaskStartDate(int slot, std::int64_t inTime);
    void SetDebugTaskChest(int count, bool isCalendar);
    void DebugSetTaskChestCollectedTimes(int count);

    AssetRef<DailyTasks> dailyTasksDatabase;

    DailyTaskEvents DailyTaskCollected;
    DailyTaskEvents DailyTaskChanged;
    DailyTaskEvents DailyTaskChestCollected;
    DailyTaskEvents CalendarDailyTaskCollected;
    DailyTaskEvents CalendarDailyTaskChanged;
    DailyTaskEvents CalendarDailyTaskChestCollected;

private:
    /// Adds empty slots up to that one.
    DailyTasksPlayerData& slotAt(int index, bool isCalendar);
    bool needsReplacing(const DailyTask& task, bool isCalendar);
    void claimTrophyOf(const DailyTask& task);
    void expireAll(std::vector<DailyTasksPlayerData>& slots);
};

}  // namespace corvane
