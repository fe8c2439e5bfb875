#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rewards/daily/daily_reward_calendar.h"

namespace corvane {

class TokenCurrencyChest;

/// The daily series, its streak chests and the reward calendars. Remote configuration may replace each list.
class DailyRewards : public Asset {
public:
    static void describe(Type<DailyRewards>& type);

    void UpdateVariables();

    /// The first calendar that is announced or running, or null. Finding a new one wipes the progress of the last.
    std::shared_ptr<DailyRewardCalendar> GetCurrentCalendar() const;
    /// Today's index in the current calendar; -1 before it starts or without one.
    static int GetCurrentCalendarDate();
    /// Such as "5.12" for 5 December.
    static std::string GetCalendarDate(std::int64_t startTime, int day);
    const DailyRewardTypes& GetDailyRewardTypeDict();

    /// The streak chest being worked for; null when there are none.
    const DailyRewardChest* streakChest() const;

    /// Neither is ever empty.
    std::vector<DailyReward> dailyRewardsList;
    std::vector<DailyRewardChest> chestRewardsList;
    std::vector<AssetRef<DailyRewardType>> dailyRewardsTypesList;
    /// The chests that daily rewards and tasks may name.
    std::vector<AssetRef<TokenCurrencyChest>> chests;
    std::vector<std::shared_ptr<DailyRewardCalendar>> dailyCalendarList;
    /// The remote calendars by name.
    OrderedMap<std::string, std::shared_ptr<DailyRewardCalendar>> dailyCalendarDict;

private:
    void onLoad() override;
    void readRemoteSeries();
    void readRemoteCalendars();

    DailyRewardTypes dailyRewardsTypesDict;
};

}  // namespace corvane
