#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rewards/daily/daily_reward.h"
#include "rewards/tasks/daily_task.h"

namespace corvane {

/// A dated event whose tasks are handed out through two slots, with a chest for claiming them all.
struct DailyTaskCalendar {
    static constexpr int kSlots = 2;

    static void describe(Type<DailyTaskCalendar>& type);

    /// From "name,title,tab,tasks,day-month,days,chest,link". It reads its tasks from remote configuration. Null for a
    /// malformed record.
    static std::shared_ptr<DailyTaskCalendar> Deserialize(const std::vector<std::string>& data,
                                                          const DailyRewardTypes& types, int pointsSmall,
                                                          int pointsBig);

    const DailyTasksById& GetTaskDict();
    /// The answer is the same for every slot.
    bool CanDrawTask(int index = -1) const;
    /// Puts the next task into a calendar slot: first in order, then any that is left. Null when none is.
    std::shared_ptr<DailyTask> DrawTask(int index);

    std::string calendarName;
    /// The text keys of its title and of its tab.
    std::string lockitName;
    std::string tabLockitName;
    /// On the player's clock, both included.
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::string popupDeeplink;
    DailyTaskList dailyTasksList;
    DailyRewardChest chestReward;

private:
    std::shared_ptr<DailyTask> takeNextInOrder(int index);
    DailyTaskList tasksLeft() const;

    DailyTasksById taskDict;
};

}  // namespace corvane
