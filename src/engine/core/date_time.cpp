/*
 * Converts between calendar fields in UTC and Unix seconds, with `std::chrono` doing the calendar
 * arithmetic. Both directions split a moment into a whole day and the seconds into it.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace corvane {
namespace {

namespace chrono = std::chrono;

constexpr DateTime kEarliest{1, 1, 1};
constexpr DateTime kLatest{9999, 12, 31, 23, 59, 59};

// Does no checking, so an impossible date such as 30 February comes out as a value whose `ok()` is
// false.
chrono::year_month_day calendarDate(const DateTime& time) { return chrono::year(time.year) / time.month / time.day; }

bool isWithin(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

DateTime DateTime::fromUnix(std::int64_t seconds) {
    // Clamping comes first, so the year always stays in the range that `isValid` accepts.
    const chrono::sys_seconds moment{chrono::seconds(std::clamp(seconds, kEarliest.toUnix(), kLatest.toUnix()))};
    // Floor rounds towards the past, which keeps `intoDay` from going negative before 1970: -1
    // falls on 1969-12-31 with 86399 seconds, or 23:59:59.
    const auto dayStart = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(dayStart);
    const auto intoDay = static_cast<int>((moment - dayStart).count());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            intoDay / kSecondsPerHour,
            intoDay % kSecondsPerHour / kSecondsPerMinute,
            intoDay % kSecondsPerMinute};
}

std::int64_t DateTime::toUnix() const {
    const auto intoDay = chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    return (chrono::sys_days(calendarDate(*this)) + intoDay).time_since_epoch().count();
}

bool DateTime::isValid() const {
    // The plain ranges are tested before the chrono date is built, because chrono's month and day
    // types cannot hold every int.
    return isWithin(year, kEarliest.year, kLatest.year) && isWithin(month, 1, 12) && isWithin(day, 1, 31) &&
           calendarDate(*this).ok() && isWithin(hour, 0, 23) && isWithin(minute, 0, 59) && isWithin(second, 0, 59);
}

int DateTime::dayOfWeek() const { return static_cast<int>(chrono::weekday(calendarDate(*this)).c_encoding()); }

std::string DateTime::toText() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

}  // namespace corvane
