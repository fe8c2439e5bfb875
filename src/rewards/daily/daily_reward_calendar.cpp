/*
 * Builds a calendar from one positional text record, and yields either a complete calendar or
 * null. The record's own cells are checked first; its name then forms the key prefix under which
 * the day rewards are read. The times and the chest's target are derived last, because they depend
 * on how many day rewards could be used.
 */
#include "rewards/daily/daily_reward_calendar.h"

#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "rewards/daily/daily_records.h"

namespace corvane {
namespace {

// Positions in the record, so their order has to match the data. The banner is the last required
// cell; columns and rows follow it without names of their own.
enum Item : std::size_t { kName, kTitle, kTab, kDays, kStartDate, kChest, kDeepLink, kDaysShownEarly, kBanner };

/// The banner, columns and rows, up to the first that is absent or empty. False when one is not a number.
bool parseLayout(const RemoteRecord& data, DailyRewardCalendar& calendar) {
    // The position moves on only when a cell is read, so the cells fill the fields strictly in
    // order. With banner "4", columns "6" and no rows, inRow becomes 6 and rows keeps its 5; an
    // empty columns cell also ends the reading of rows.
    std::size_t item = kBanner;
    for (int* field : {&calendar.banerid, &calendar.inRow, &calendar.rows}) {
        if (item >= data.size() || data[item].empty()) break;
        const std::optional<int> value = parseInt(data[item++]);
        if (!value) return false;
        *field = *value;
    }
    return true;
}

}  // namespace

void DailyRewardCalendar::describe(Type<DailyRewardCalendar>& type) {
    DESCRIBE_FIELDS(type, calendarName, lockitName, tabLockitName, showTime, startTime, endTime, days, popupDeeplink,
                    banerid, inRow, rows, dailyRewardsList, chestReward);
}

std::shared_ptr<DailyRewardCalendar> DailyRewardCalendar::Deserialize(const RemoteRecord& data,
                                                                      const DailyRewardTypes& types) {
    // Covers every fixed index used below. The banner's cell must exist but may be empty, which
    // leaves banerid at -1.
    if (data.size() <= kBanner) return nullptr;
    const auto calendar = std::make_shared<DailyRewardCalendar>();
    const int declaredDays = parseInt(data[kDays]).value_or(0);
    const std::optional<std::int64_t> start = calendarStartTime(data[kStartDate], declaredDays);
    const std::optional<int> daysShownEarly = parseInt(data[kDaysShownEarly]);
    if (!start || !daysShownEarly || !parseLayout(data, *calendar)) return nullptr;

    calendar->dailyRewardsList = DailyReward::DeserializeAll(
        remoteRecords("DailyRewardsCalendarConfig", data[kName] + "_", declaredDays), types);
    if (calendar->dailyRewardsList.empty()) return nullptr;

    calendar->calendarName = data[kName];
    calendar->lockitName = data[kTitle];
    calendar->tabLockitName = data[kTab];
    calendar->popupDeeplink = data[kDeepLink];
    // Counts the rewards that parsed, not the declared days. If 30 are declared and 28 parse, the
    // calendar ends 28 days after its start and the chest asks for 28 claims, so it stays within
    // reach.
    calendar->days = static_cast<int>(calendar->dailyRewardsList.size());
    calendar->showTime = *start - daysToSeconds(*daysShownEarly);
    calendar->startTime = *start;
    calendar->endTime = *start + daysToSeconds(calendar->days);
    calendar->chestReward = {data[kChest], calendar->days};
    return calendar;
}

}  // namespace corvane
