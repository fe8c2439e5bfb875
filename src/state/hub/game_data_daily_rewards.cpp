/*
 * Keeps the profile's record of the daily reward series, the reward calendars and the free chests.
 * Collecting a daily reward moves the position in the series forward, and reaching the end counts
 * a finished cycle and returns the position to -1. The streak and the calendar each have a chest
 * counter of their own. The collecting methods for rewards and chests change the profile, save it
 * and then fire their event, so listeners already find the new state.
 */
#include "state/hub/game_data_daily_rewards.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "rewards/chests/free_chest_data.h"
#include "rewards/daily/daily_rewards.h"
#include "shell/analytics/analytics_manager.h"
#include "state/game_data.h"
#include "state/profile/player_data.h"
#include "state/utils.h"

namespace corvane {

void GameDataDailyRewards::describe(Type<GameDataDailyRewards>& type) { DESCRIBE_FIELDS(type, dailyRewardsDatabase); }

int GameDataDailyRewards::GetLastDailyReward() const { return profile().lastDailyReward; }
std::int64_t GameDataDailyRewards::GetLastDailyRewardTimestap() const { return profile().lastDailyRewardTimestap; }
int GameDataDailyRewards::GetLastDailyRewardEndedTimes() const { return profile().dailyRewardsEndedTimes; }
std::int64_t GameDataDailyRewards::GetPlayerTimeDiff() const { return profile().playerTimeDiff; }
void GameDataDailyRewards::SetPlayerTimeDiff(int time) { profile().playerTimeDiff = time; }

int GameDataDailyRewards::seriesLength() const {
    // Signed, because it is compared with a position that may be -1, which an unsigned comparison
    // would turn into the largest value.
    return static_cast<int>(dailyRewardsDatabase->dailyRewardsList.size());
}

void GameDataDailyRewards::CollectDailyReward() {
    // The position counts from 0 and the day from 1: from -1 the increment gives 0, and the day is
    // 1. It is taken here because ValidateDailyRewards may put the position back to -1.
    const int day = ++profile().lastDailyReward + 1;
    profile().lastDailyRewardTimestap = Utils::getSystemTimestamp();

    AnalyticsEventBuilder event;
    // In a series of 7 with 2 finished cycles, day 7 counts as 7 + 7 * 2 = 21. This has to precede
    // ValidateDailyRewards, which would raise the finished cycles to 3 and the count to 28.
    event.AddParam("day", day).AddParam("count", day + seriesLength() * profile().dailyRewardsEndedTimes);
    event.AddParam("playerLevel", hub().getPlayerLevel()).AddParam("topMission", hub().topMissionNumber());
    AnalyticsManager::SendEvent("dailyLogin_dailyreward", event);

    ValidateDailyRewards();
    // Apart from the position in the series, so the streak runs on when a cycle ends.
    ++profile().dailyRewardChest;
    hub().savePlayerData();
    DailyRewarCollected();
}

void GameDataDailyRewards::ValidateDailyRewards() {
    // In a series of 7, position 5 goes on and position 6 ends the cycle. A position left beyond
    // the end of a shortened series ends it too.
    if (profile().lastDailyReward < seriesLength() - 1) return;
    ++profile().dailyRewardsEndedTimes;
    profile().lastDailyReward = -1;
}

int GameDataDailyRewards::GetDailyRewardChestCount(bool isCalendar) const {
    return isCalendar ? profile().dailyCalendarRewardChest : profile().dailyRewardChest;
}

int GameDataDailyRewards::GetDailyRewardChestCollectedTimes() const { return profile().dailyRewardChestCollected; }

// Empties the streak without counting a chest as collected, unlike CollectDailyChest.
void GameDataDailyRewards::ResetDailyChest() {
    profile().dailyRewardChest = 0;
    hub().savePlayerData();
    DailyRewarChestReset();
}

void GameDataDailyRewards::CollectDailyChest() {
    ++profile().dailyRewardChestCollected;
    profile().dailyRewardChest = 0;
    hub().savePlayerData();
    DailyRewarChestCollected();
}

bool GameDataDailyRewards::IsCalendarCollected(std::string_view idCollected) const {
    return Utils::isInArray(idCollected, profile().calendarDone);
}

void GameDataDailyRewards::CollectCalendar(std::string_view idCollected) {
    // Day numbers and task ids share this list, and repeats are dropped. Saving is left to the
    // caller, which usually has more to change first.
    if (!IsCalendarCollected(idCollected)) profile().calendarDone.emplace_back(idCollected);
}

const std::string& GameDataDailyRewards::GetlastCollectedCalendar() const { return profile().lastCollectedCalendar; }

void GameDataDailyRewards::SetLastCollectedCalendar(std::string_view calendarName) {
    // Without this test, naming the running calendar again would wipe its progress.
    if (profile().lastCollectedCalendar == calendarName) return;
    profile().lastCollectedCalendar = calendarName;
    profile().calendarDone.clear();
    profile().calendarTasksPlayerData.clear();
    // Zero also lifts the -1 that an opened chest leaves in these counters.
    profile().dailyCalendarRewardChest = 0;
    profile().calendarDailyTaskChest = 0;
    hub().savePlayerData();
}

const std::string& GameDataDailyRewards::getLastSawCalendarPopup() const { return profile().lastSawCalendarPopup; }

void GameDataDailyRewards::setLastSawCalendarPopup(std::string_view calendarName) {
    profile().lastSawCalendarPopup = calendarName;
}

void GameDataDailyRewards::CollectCalendarDailyReward(int day) {
    const std::shared_ptr<DailyRewardCalendar> calendar =
        day == -1 ? nullptr : dailyRewardsDatabase->GetCurrentCalendar();
    // A day of -1 is treated like a missing calendar. The shared pointer keeps the calendar alive
    // until its name is read for analytics, after the listeners have run.
    if (!calendar) return;
    CollectCalendar(toText(day));
    // Rises even when CollectCalendar drops a repeat, so a day must be collected once only.
    ++profile().dailyCalendarRewardChest;
    hub().savePlayerData();
    DailyCalendarRewarCollected();

    AnalyticsEventBuilder event;
    event.AddParam("day", day).AddParam("calendar", calendar->calendarName);
    event.AddParam("playerLevel", hub().getPlayerLevel()).AddParam("topMission", hub().topMissionNumber());
    AnalyticsManager::SendEvent("dailyLogin_CalendarDailyReward", event);
}

void GameDataDailyRewards::CollectCalendarDailyChest() {
    const std::shared_ptr<DailyRewardCalendar> calendar = dailyRewardsDatabase->GetCurrentCalendar();
    if (!calendar) return;
    profile().dailyCalendarRewardChest = -1;
    hub().savePlayerData();
    DailyCalendarRewarChestCollected();
    AnalyticsManager::SendEvent("dailyLogin_calendarDailyRewardChest",
                                AnalyticsEventBuilder().AddParam("calendar", calendar->calendarName));
}

void GameDataDailyRewards::SetDebugDailyReward(int inDay, std::int64_t inTime, int inCollectedTimes) {
    // The lower limit is -1 here because that is a real position, none collected; for the time and
    // the cycles -1 means no change.
    if (inDay >= -1) profile().lastDailyReward = inDay;
    if (inTime >= 0) profile().lastDailyRewardTimestap = inTime;
    if (inCollectedTimes >= 0) profile().dailyRewardsEndedTimes = inCollectedTimes;
    hub().savePlayerData();
    DailyRewarCollected();
}

void GameDataDailyRewards::SetDebugDailyChest(int inProgress, int inCollected, bool isCalendar) {
    if (inProgress >= 0) (isCalendar ? profile().dailyCalendarRewardChest : profile().dailyRewardChest) = inProgress;
    // Applies to the streak's chest whichever counter isCalendar picks.
    if (inCollected >= 0) profile().dailyRewardChestCollected = inCollected;
    hub().savePlayerData();
    DailyRewarChestCollected();
}

std::vector<FreeChestData>& GameDataDailyRewards::GetFreeChests() { return profile().freeChests; }

bool GameDataDailyRewards::IsFreeChestAvailable() const {
    return std::ranges::any_of(profile().freeChests, [](const FreeChestData& chest) {
        return !chest.isOpened && chest.GetRemainingTime() <= 0;
    });
}

int GameDataDailyRewards::GetClosestFreeChestInSeconds() const {
    int closest = 0;
    for (const FreeChestData& chest : profile().freeChests) {
        const int wait = toInt(chest.GetRemainingTime());
        // Zero stands for nothing found yet, so the first wait is taken whatever its length.
        // Unopened chests with waits of 300, 0 and 120 give 300, then skip the ready one, then
        // settle on 120.
        if (!chest.isOpened && wait > 0 && (closest == 0 || wait < closest)) closest = wait;
    }
    return closest;
}

int GameDataDailyRewards::GetTotalFreeChests() const { return profile().totalFreeChests; }
void GameDataDailyRewards::IncreaseTotalFreeChests() { ++profile().totalFreeChests; }
void GameDataDailyRewards::ResetTotalFreeChests() { profile().totalFreeChests = 0; }

}  // namespace corvane
