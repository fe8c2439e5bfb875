#pragma once

#include "state/hub/accessor_family.h"

namespace corvane {

class DailyRewards;
struct FreeChestData;

/// The saved side of daily rewards, reward calendars and free chests. Collecting saves; the caller grants the goods.
class GameDataDailyRewards : public AccessorFamily<GameDataDailyRewards> {
public:
    using DailyRewarEvents = Event<>;

    static void describe(Type<GameDataDailyRewards>& type);

    /// The position of the last reward collected in this cycle of the series; -1 for none.
    int GetLastDailyReward() const;
    /// On the game clock, not the player's.
    std::int64_t GetLastDailyRewardTimestap() const;
    int GetLastDailyRewardEndedTimes() const;
    void CollectDailyReward();
    /// Ends the cycle when the player is at or beyond the end of the series.
    void ValidateDailyRewards();

    /// The game clock less this is the player's clock.
    std::int64_t GetPlayerTimeDiff() const;
    void SetPlayerTimeDiff(int time);

    /// The streak, or the days collected of the calendar: -1 once its chest has been opened.
    int GetDailyRewardChestCount(bool isCalendar) const;
    int GetDailyRewardChestCollectedTimes() const;
    void ResetDailyChest();
    void CollectDailyChest();

    /// An entry is a day's number or a task's id.
    bool IsCalendarCollected(std::string_view idCollected) const;
    void CollectCalendar(std::string_view idCollected);
    const std::string& GetlastCollectedCalendar() const;
    /// Another name than the last wipes all calendar progress, and saves.
    void SetLastCollectedCalendar(std::string_view calendarName);
    const std::string& getLastSawCalendarPopup() const;
    void setLastSawCalendarPopup(std::string_view calendarName);
    /// Both do nothing without a current reward calendar.
    void CollectCalendarDailyReward(int day);
    void CollectCalendarDailyChest();

    /// An argument below its field's range leaves that field alone.
    void SetDebugDailyReward(int inDay, std::int64_t inTime, int inCollectedTimes);
    void SetDebugDailyChest(int inProgress, int inCollected, bool isCalendar);

    std::vector<FreeChestData>& GetFreeChests();
    bool IsFreeChestAvailable() const;
    /// The shortest wait of the chests that are not ready; 0 when there are none.
    int GetClosestFreeChestInSeconds() const;
    int GetTotalFreeChests() const;
    void IncreaseTotalFreeChests();
    void ResetTotalFreeChests();

    AssetRef<DailyRewards> dailyRewardsDatabase;

    DailyRewarEvents DailyRewarCollected;
    DailyRewarEvents DailyRewarChestCollected;
    DailyRewarEvents DailyRewarChestReset;
    DailyRewarEvents DailyCalendarRewarCollected;
    DailyRewarEvents DailyCalendarRewarChestCollected;

private:
    int seriesLength() const;
};

}  // namespace corvane
