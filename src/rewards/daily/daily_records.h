#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"

// What daily rewards and daily tasks share: days, calendar dates, and lists of records in remote configuration.

namespace corvane {

struct DailyRewardChest;

/// The items of one comma-separated remote attribute.
using RemoteRecord = std::vector<std::string>;

/// Whole days since 1970.
constexpr std::int64_t dayNumber(std::int64_t time) { return time / kSecondsPerDay; }
constexpr std::int64_t daysToSeconds(std::int64_t days) { return days * kSecondsPerDay; }
/// 00:00 UTC of the time's date, also before 1970, where the date's start lies before the time.
constexpr std::int64_t midnightOf(std::int64_t time) {
    return daysToSeconds(dayNumber(time) - (time % kSecondsPerDay < 0 ? 1 : 0));
}

/// When a calendar of that length starts, given a date such as "20-12". That is this year, except that one which runs
/// over New Year belongs to last year until the end of May. None for a malformed date.
std::optional<std::int64_t> calendarStartTime(std::string_view dayAndMonth, int days);

/// The attributes `prefix`0, `prefix`1 and so on. A missing one gives an empty record.
std::vector<RemoteRecord> remoteRecords(std::string_view resource, std::string_view prefix, int count);
/// As many of them as the attribute `countAttribute` says.
std::vector<RemoteRecord> remoteRecords(std::string_view resource, std::string_view prefix,
                                        std::string_view countAttribute);

/// Replaces the list by the resource's chests, if it has any that parse.
void readRemoteChests(std::vector<DailyRewardChest>& chests, std::string_view resource, std::string_view prefix);

}  // namespace corvane
