#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rewards/tasks/daily_task_calendar.h"

namespace corvane {

/// The daily tasks, their chests and the task calendars, and how tasks are drawn into the profile's slots.
class DailyTasks : public Asset {
public:
    static void describe(Type<DailyTasks>& type);

    void UpdateVariables();
    /// False until the lists have been rebuilt after the remote download. Until then a saved id that they lack may
    /// still turn out to be a task.
    bool knowsAllTasks() const { return hasRemoteTasks; }

    const DailyTasksById& GetDailyTaskDict();
    /// Puts the next ordered task of that size, or a random one, into a daily slot. Null, with the slot left empty,
    /// when there is none to draw.
    std::shared_ptr<DailyTask> DrawTask(int inSlot, bool isBig);
    /// Avoids the given trophy ids and tasks for locked skills, if it can.
    std::shared_ptr<DailyTask> DrawRandomTask(bool isBig, const std::vector<std::string>& trophies);
    /// False for a trophy that is about one skill, unless the player has that skill.
    static bool ValidateSkill(const AssetRef<Trophy>& trophy);
    /// Gives the task's trophy the task's target.
    void SetTrophyData(const std::string& taskID, bool isCalendar);
    /// The daily task, or the task of the current calendar, with that id; null when there is none.
    std::shared_ptr<DailyTask> findTask(const std::string& taskID, bool isCalendar);
    /// Stores a drawn task in a slot, starts its trophy afresh and announces it.
    void handOut(const DailyTask& task, int slot, bool isCalendar);

    /// Null while a reward calendar is current. Finding a new one wipes the progress of the last.
    std::shared_ptr<DailyTaskCalendar> GetCurrentCalendar() const;
    std::shared_ptr<DailyTask> DrawCalendarTask(int inSlot);
    bool CanDrawCalendarTask(int inSlot) const;

    /// One for each daily slot: whether it takes big tasks.
    std::vector<bool> tasksList;
    DailyTaskList dailyTasksList;
    std::vector<DailyRewardChest> chestRewardsList;
    std::vector<std::shared_ptr<DailyTaskCalendar>> calendarTasksList;

    /// In gems.
    int rerollSmallCost = 5, rerollBigCost = 10, rerollAllCost = 15;
    int calendarRerollSmallCost = 5, calendarRerollBigCost = 10, calendarRerollAllCost = 15;
    /// What a claimed task adds towards the chest.
    int pointsSmall = 1, pointsBig = 3;
    int calendarPointsSmall = 1, calendarPointsBig = 3;
    /// Whether a video may pay for rerolling one task.
    bool allowRewardedVideo = true;
    bool calendarAllowRewardedVideo = true;

private:
    void readRemoteTasks(const DailyRewardTypes& types);
    void readRemoteCalendars(const DailyRewardTypes& types);
    std::vector<std::string> heldTrophies();
    bool isInUseElsewhere(const DailyTask& task, int slot, bool isCalendar);

    DailyTasksById dailyTasksDictionary;
    /// The tasks that every player gets first, in their order.
    DailyTaskList smallTasks, bigTasks;
    DailyTaskList smallTasksDrawable, bigTasksDrawable;
    bool hasRemoteTasks = false;
};

}  // namespace corvane
