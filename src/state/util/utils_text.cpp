/*
 * Turns times and numbers into text, and text into numbers, for `Utils`. The clock formats share
 * `minutesOfHour`, and the form with days puts its parts in front of the text from
 * `timeInSecondsToMS`. No state is kept between calls, and the parsers skip a malformed part or
 * count it as 0 instead of failing.
 */
#include "engine/core/format.h"
#include "state/utils.h"

namespace corvane {
namespace {

constexpr std::int64_t kMajorVersionWeight = 10'000'000'000;
constexpr int kVersionPartRange = 100;

// Drops the whole hours first: 3725 leaves 125 seconds, which hold 2 full minutes.
std::int64_t minutesOfHour(std::int64_t time) { return time % kSecondsPerHour / kSecondsPerMinute; }

}  // namespace

std::string Utils::timeInSecondsToMS(std::int64_t time) {
    return formatText("{0:00}:{1:00}", minutesOfHour(time), time % kSecondsPerMinute);
}

std::string Utils::timeInSecondsToHMS(std::int64_t time, bool skipZeroHour) {
    const std::int64_t hours = time / kSecondsPerHour;
    if (skipZeroHour && hours == 0) return timeInSecondsToMS(time);
    return formatText("{0}:{1:00}:{2:00}", hours, minutesOfHour(time), time % kSecondsPerMinute);
}

std::string Utils::timeInSecondsToDHMS(std::int64_t time, int NumberOfSignificants, bool HideZeroDays) {
    const std::string timeOfDay =
        formatText("{0:00}:{1}", time % kSecondsPerDay / kSecondsPerHour, timeInSecondsToMS(time));
    // For 90061, the day is taken off to leave 3661 seconds, read as "01:01:01", and the day count
    // goes in front without padding.
    if (time >= kSecondsPerDay) return toText(time / kSecondsPerDay) + ":" + timeOfDay;
    return NumberOfSignificants < 4 || HideZeroDays ? timeOfDay : "0:" + timeOfDay;
}

// The cast comes before the remainder, so `time` must fit an `int`.
int Utils::secondsPartofHMS(std::int64_t time) { return static_cast<int>(time) % kSecondsPerMinute; }

std::string Utils::formatTime(float timeSeconds, bool zeroesInFront) {
    // A "0" goes before a number below 10, so a time below 0 reads as "0-1".
    const auto padded = [](int number) { return (number < 10 ? "0" : "") + toText(number); };
    const int minutes = toInt(timeSeconds / kSecondsPerMinute);
    const int seconds = toInt(timeSeconds) % kSecondsPerMinute;
    return (zeroesInFront ? padded(minutes) : toText(minutes)) + ":" + padded(seconds);
}

std::string Utils::formatThousands(std::int64_t value) {
    return value < 0 ? std::string() : replaceAll(formatNumber(value, "N0"), ",", " ");
}

std::vector<int> Utils::getArrayOfIntsFromString(std::string_view arrayOfInts) {
    std::vector<int> numbers;
    for (const std::string& part : split(arrayOfInts, ',')) {
        // A part that is no number leaves no gap: "1,x,3" gives two entries, so an index need not
        // match the place in the text.
        if (const std::optional<int> number = parseInt(part)) numbers.push_back(*number);
    }
    return numbers;
}

// "1.10.2" gives 10,000,000,000 + 1,000,000,000 + 2,000,000 = 11,002,000,000. The order holds
// while every part after the first stays below 100. From the seventh part on, the weight is 0.
std::int64_t Utils::VersionStringToLong(std::string_view version) {
    std::int64_t total = 0;
    std::int64_t weight = kMajorVersionWeight;
    for (const std::string& part : split(version, '.')) {
        // An empty part uses up no weight, so "1..2" equals "1.2"; a part that is no number counts
        // as 0 but keeps its place.
        if (part.empty()) continue;
        total = wrappingAdd(total, wrappingMultiply(weight, parseInt(part).value_or(0)));
        weight /= kVersionPartRange;
    }
    return total;
}

std::string Utils::PruneLineEnds(std::string_view text) {
    // If the text holds only line ends, `npos` + 1 wraps to 0 and the result is empty. Line ends
    // inside the text stay.
    return std::string(text.substr(0, text.find_last_not_of("\r\n") + 1));
}

std::string Utils::ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace) {
    std::string result(text);
    // An empty `search` is found at 0, which puts `replace` in front of the text.
    if (const std::size_t at = text.find(search); at != text.npos) result.replace(at, search.size(), replace);
    return result;
}

}  // namespace corvane
