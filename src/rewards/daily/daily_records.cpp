/*
 * Turns remote configuration into calendar dates, records and chests. Records are read by numbered
 * attribute names, and the chest reader builds on them, leaving each record's check to the chest
 * type. Bad input gives no date or a shorter list, not an error.
 */
#include "rewards/daily/daily_records.h"

#include <algorithm>

#include "engine/core/text.h"
#include "rewards/daily/daily_reward.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/utils.h"

namespace corvane {

std::optional<std::int64_t> calendarStartTime(std::string_view dayAndMonth, int days) {
    constexpr int kLastMonthOfLookingBack = 5;

    const std::vector<std::string> parts = split(dayAndMonth, '-');
    if (parts.size() != 2) return std::nullopt;
    const DateTime today = DateTime::fromUnix(Utils::getPlayerTimestamp());
    // Day comes first, then month. A part that is not a number becomes 0, so the validity check
    // below can refuse it.
    DateTime start{.year = today.year, .month = parseInt(parts[1]).value_or(0), .day = parseInt(parts[0]).value_or(0)};
    if (!start.isValid()) return std::nullopt;

    // On 3 January 2025, "20-12" with 31 days first gives 20 December 2025 and ends in 2026, so
    // the start moves back to 20 December 2024.
    const bool runsOverNewYear = DateTime::fromUnix(start.toUnix() + daysToSeconds(days)).year > start.year;
    if (runsOverNewYear && today.month <= kLastMonthOfLookingBack) --start.year;
    // Checked again because 29 February may exist this year but not in the year before.
    return start.isValid() ? std::optional(start.toUnix()) : std::nullopt;
}

std::vector<RemoteRecord> remoteRecords(std::string_view resource, std::string_view prefix, int count) {
    // A resource holds no more records than attributes, so a huge count must not make a huge table.
    const RemoteConfigResource* attributes = RemoteConfigManager::getResource(resource);
    // A count of 0 or less passes through and gives an empty list.
    count = std::min(count, attributes ? static_cast<int>(attributes->attributeCount()) : 0);
    std::vector<RemoteRecord> records;
    for (int i = 0; i < count; ++i) {
        records.push_back(
            RemoteConfigManager::GetResourceAttributeArray<std::string>(resource, std::string(prefix) + toText(i), {}));
    }
    return records;
}

std::vector<RemoteRecord> remoteRecords(std::string_view resource, std::string_view prefix,
                                        std::string_view countAttribute) {
    return remoteRecords(resource, prefix, RemoteConfigManager::GetRecordCount(resource, countAttribute));
}

void readRemoteChests(std::vector<DailyRewardChest>& chests, std::string_view resource, std::string_view prefix) {
    // Parsed aside, so the present list survives when no chest parses. Bad records are dropped and
    // later chests move up: of three with a bad second one, the third becomes the second.
    std::vector<DailyRewardChest> parsed;
    for (const RemoteRecord& record : remoteRecords(resource, prefix, "ChestCount")) {
        if (const std::optional<DailyRewardChest> chest = DailyRewardChest::Deserialize(record))
            parsed.push_back(*chest);
    }
    if (!parsed.empty()) chests = std::move(parsed);
}

}  // namespace corvane
