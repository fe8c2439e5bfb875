#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rewards/daily/daily_reward.h"

namespace corvane {

/// A dated event with one reward a day and a chest for collecting them all. Times are on the player's clock.
struct DailyRewardCalendar {
    static void describe(Type<DailyRewardCalendar>& type);

    /// From "name,title,tab,days,day-month,chest,link,days shown early,banner[,columns[,rows]]". It reads the days'
    /// rewards from remote configuration. Null for a malformed record.
    static std::shared_ptr<DailyRewardCalendar> Deserialize(const std::vector<std::string>& data,
                                                            const DailyRewardTypes& types);

    std::string calendarName;
    /// The text keys of its title and of its tab.
    std::string lockitName;
    std::string tabLockitName;
    /// From here it is announced.
    std::int64_t showTime = 0;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    int days = 0;
    std::string popupDeeplink;
    int banerid = -1;
    int inRow = 7;
    int rows = 5;
    std::vector<DailyReward> dailyRewardsList;
    DailyRewardChest chestReward;
};

}  // namespace corvane
