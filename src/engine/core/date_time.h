#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace corvane {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

/// A calendar date and a time of day in UTC. Months and days count from 1. To add time, go through Unix seconds.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    /// Times outside the years 1 to 9999 give the nearest moment inside them.
    static DateTime fromUnix(std::int64_t seconds);
    /// Only meaningful for a valid date.
    std::int64_t toUnix() const;

    /// False for 30 February, hour 24, year 0 and the like.
    bool isValid() const;
    /// The same date at 00:00.
    DateTime midnight() const { return {year, month, day}; }
    /// 0 for Sunday to 6 for Saturday.
    int dayOfWeek() const;
    /// Such as "2027-01-15 08:00:00".
    std::string toText() const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace corvane
