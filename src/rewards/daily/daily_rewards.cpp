/*
 * Holds the reward series, the streak chests and the calendars, and answers which calendar and day
 * are current. onLoad completes the content's own lists, and UpdateVariables later replaces them
 * with remote records where there are some. Both remote readers of rewards resolve kinds through
 * the dictionary that GetDailyRewardTypeDict builds on first use. Times are compared in Unix
 * seconds of the player's clock.
 */
#include "rewards/daily/daily_rewards.h"

#include <stdexcept>

#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "rewards/chests/token_currency_chest.h"
#include "rewards/daily/daily_records.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

/// Content leaves out the day numbers, and generic rewards that equal the main one.
void completeDays(std::vector<DailyReward>& days) {
    // Numbers follow the list from 0, so the third entry is day 2. A day without a generic reward
    // gets its main one, so asking for either finds a kind.
    for (int day = 0; DailyReward & reward : days) {
        reward.day = day++;
        if (!reward.genericRewardType) reward.setGenericReward(reward);
    }
}

}  // namespace

void DailyRewards::describe(Type<DailyRewards>& type) {
    DESCRIBE_FIELDS(type, dailyRewardsList, dailyRewardsTypesList, chestRewardsList, chests, dailyCalendarList);
}

// Runs on the content's own lists. An empty series or chest list stops loading here, before
// anything tries to pick a day or chest from it.
void DailyRewards::onLoad() {
    if (dailyRewardsList.empty() || chestRewardsList.empty())
        throw std::runtime_error("the daily series needs at least one reward and one chest");
    completeDays(dailyRewardsList);
    for (const std::shared_ptr<DailyRewardCalendar>& calendar : dailyCalendarList)
        completeDays(calendar->dailyRewardsList);
}

const DailyRewardTypes& DailyRewards::GetDailyRewardTypeDict() {
    if (dailyRewardsTypesDict.empty()) {
        for (const AssetRef<DailyRewardType>& kind : dailyRewardsTypesList)
            dailyRewardsTypesDict.insert(kind->ID, kind);
    }
    return dailyRewardsTypesDict;
}

void DailyRewards::UpdateVariables() {
    readRemoteSeries();
    readRemoteChests(chestRewardsList, "DailyRewards", "ChestReward_");
    readRemoteCalendars();
}

void DailyRewards::readRemoteSeries() {
    std::vector<DailyReward> series =
        DailyReward::DeserializeAll(remoteRecords("DailyRewards", "DailyReward_", "Count"), GetDailyRewardTypeDict());
    // Without usable records the present series stays. The hub validates only after the new list
    // is in place, as that list may have another length.
    if (series.empty()) return;
    dailyRewardsList = std::move(series);
    if (const Ref<GameData> hub = GameData::Instance()) hub->ValidateDailyRewards();
}

void DailyRewards::readRemoteCalendars() {
    const std::vector<RemoteRecord> records = remoteRecords("DailyRewardsCalendar", "DailyCalendar_", "Count");
    if (records.empty()) return;

    // Unlike the series, the calendars are replaced as soon as there are any records: if all of
    // them are malformed, no calendar is left.
    dailyCalendarDict.clear();
    for (const RemoteRecord& record : records) {
        const std::shared_ptr<DailyRewardCalendar> calendar =
            DailyRewardCalendar::Deserialize(record, GetDailyRewardTypeDict());
        // The null test comes first, so a record that failed to parse is never asked for its name.
        // A failed insert means that the name is already taken.
        if (!calendar || !dailyCalendarDict.insert(calendar->calendarName, calendar)) {
            Debug::LogWarning("Skipped a malformed or repeated reward calendar: " + join(record, ","));
        }
    }
    dailyCalendarList = dailyCalendarDict.values();
}

// The first match in list order wins, and both ends count as inside. A calendar is current from
// its showTime, which may lie before its startTime, so it can be announced ahead. Although const,
// the call also records the calendar's name in the hub.
std::shared_ptr<DailyRewardCalendar> DailyRewards::GetCurrentCalendar() const {
    const std::int64_t now = Utils::getPlayerTimestamp();
    for (const std::shared_ptr<DailyRewardCalendar>& calendar : dailyCalendarList) {
        if (now < calendar->showTime || now > calendar->endTime) continue;
        GameData::Instance()->SetLastCollectedCalendar(calendar->calendarName);
        return calendar;
    }
    return nullptr;
}

int DailyRewards::GetCurrentCalendarDate() {
    const std::shared_ptr<DailyRewardCalendar> calendar =
        GameData::Instance()->dailyRewardsDatabase->GetCurrentCalendar();
    const std::int64_t now = Utils::getPlayerTimestamp();
    // At the instant a calendar ends it is still current, and this is its number of days: past its last one.
    if (!calendar || now < calendar->startTime) return -1;
    // Days count from the start of the calendar and not from midnight: 90000 s after it, with
    // 86400 s to a day, is day 1.
    return static_cast<int>(dayNumber(now - calendar->startTime));
}

const DailyRewardChest* DailyRewards::streakChest() const {
    return DailyRewardChest::next(chestRewardsList, GameData::Instance()->GetDailyRewardChestCollectedTimes());
}

// The day counts from 0, so day 0 is the start date itself. For a start on 1 December, day 4 gives
// "5.12".
std::string DailyRewards::GetCalendarDate(std::int64_t startTime, int day) {
    const DateTime date = DateTime::fromUnix(startTime + daysToSeconds(day));
    return formatText("{0}.{1}", date.day, date.month);
}

}  // namespace corvane
