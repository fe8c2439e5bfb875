#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rewards/daily/daily_reward_type.h"

namespace corvane {

class Trophy;
struct DailyTask;

/// Tasks are shared, so that one being shown outlives a rebuild of the lists.
using DailyTaskList = std::vector<std::shared_ptr<DailyTask>>;
using DailyTasksById = OrderedMap<std::string, std::shared_ptr<DailyTask>>;

/// A short goal: bring a task trophy from zero to a target in time.
struct DailyTask {
    static void describe(Type<DailyTask>& type);

    /// From "trophy,target,order,drawable,days,kind,reward,amount[,TRUE if big]". Null for a malformed record, or one
    /// with a negative amount.
    static std::shared_ptr<DailyTask> Deserialize(const std::vector<std::string>& data, std::string inID, bool isBig,
                                                  const DailyRewardTypes& inRewardsTypes);
    /// Those that parse. A task's id is the prefix and its record's position.
    static DailyTaskList DeserializeAll(const std::vector<std::vector<std::string>>& records,
                                        const std::string& idPrefix, bool isBig, const DailyRewardTypes& types);

    /// None when the catalogue lacks it.
    AssetRef<Trophy> GetTrophy() const;
    /// True up to and including the second at which its time is up.
    bool hasTimeLeft(std::int64_t startTime) const;

    std::string id;
    std::string trophyID;
    int conditionValue = 0;
    /// Its place among the tasks that every player gets first; negative for none.
    int order = -1;
    bool bIsBig = false;
    bool bCanBeDrawn = true;
    /// Seconds from the start of the day on which it is drawn.
    int time = 0;
    AssetRef<DailyRewardType> rewardType;
    std::string reward;
    int amount = 0;
};

}  // namespace corvane
