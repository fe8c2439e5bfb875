/*
 * Reads daily rewards and chests from remote records and works out the state of a day. A record
 * yields a main reward and a generic one to stand in for it, and usesGenericReward() tells which
 * applies. The plain series moves on from the last claim, while a calendar ties each day to a
 * date, so only there can a day be missed. The states are computed from GameData and the player's
 * clock on every call and stored nowhere here.
 */
#include "rewards/daily/daily_reward.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "rewards/daily/daily_records.h"
#include "rewards/daily/daily_rewards.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

using enum DailyRewardState;

// Type, reward, amount and colour, in the order in which parseGoods() reads them.
constexpr std::size_t kItemsPerReward = 4;
constexpr int kCostWhenMalformed = 30;

// Names are tried first and ignore case, so "Navy" gives 0x000080. Text that is neither a name nor
// a colour that parses becomes clear.
Color parseHtmlColor(std::string_view text) {
    constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
        {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
        {"cyan", 0x00FFFF},    {"darkblue", 0x00008B}, {"fuchsia", 0xFF00FF},   {"gray", 0x808080},
        {"green", 0x008000},   {"grey", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
        {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
        {"orange", 0xFFA500},  {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
        {"teal", 0x008080},    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00}};
    for (const auto& [name, rgb] : kNamedColors) {
        if (equalsIgnoringCase(text, name)) return Color::fromRgb(rgb);
    }
    return Color::parse(text).value_or(Color::clear());
}

/// The four items from `first` on, as the main reward of a new record.
std::optional<DailyReward> parseGoods(const RemoteRecord& data, std::size_t first, int day,
                                      const DailyRewardTypes& types) {
    DailyReward goods;
    goods.day = day;
    goods.rewardType = types.valueOr(data[first]);
    goods.reward = data[first + 1];
    // The type has to be known before it can check the reward below. The caller makes sure that
    // four items follow from `first`.
    if (!goods.rewardType) return std::nullopt;

    if (!goods.rewardType->CheckIsValidReward(goods.reward)) {
        Debug::LogWarning(formatText("The reward '{0}' of day {1} is no {2}", goods.reward, day, goods.rewardType->ID));
        return std::nullopt;
    }
    // A negative amount would take from the player what the day gives.
    const std::optional<int> amount = parseInt(data[first + 2]);
    if (!amount || *amount < 0) {
        Debug::LogWarning(
            formatText("The amount of {1} on day {0} is not a number of 0 or more", day, goods.rewardType->ID));
        return std::nullopt;
    }
    goods.rewardAmount = *amount;
    goods.rewardColor = parseHtmlColor(data[first + 3]);
    return goods;
}

// A cost that is missing, not a number or below 1 is replaced by 30, with a warning, and the day
// itself is kept.
int parseCalendarCost(const std::string& text, int day) {
    const int cost = parseInt(text).value_or(0);
    if (cost >= 1) return cost;
    Debug::LogWarning(formatText("The cost of day {0} is not a positive number", day));
    return kCostWhenMalformed;
}

}  // namespace

void DailyReward::describe(Type<DailyReward>& type) {
    DESCRIBE_FIELDS(type, rewardType, reward, rewardAmount, rewardColor, genericRewardType, genericReward,
                    genericRewardAmount, genericRewardColor, calendarCost);
}

// Four items are the main reward, and with five to seven the fifth is the calendar cost. From
// eight on, the second four are the generic reward and a ninth is the cost. A bad main reward
// drops the whole record.
std::optional<DailyReward> DailyReward::Deserialize(const RemoteRecord& data, int day, const DailyRewardTypes& types) {
    std::optional<DailyReward> result = data.size() < kItemsPerReward ? std::nullopt : parseGoods(data, 0, day, types);
    if (!result) return std::nullopt;
    // The main reward doubles as the generic one until a valid second group replaces it, so a
    // parsed record has both.
    result->setGenericReward(*result);

    if (data.size() < 2 * kItemsPerReward) {
        if (data.size() > kItemsPerReward) result->calendarCost = parseCalendarCost(data[kItemsPerReward], day);
    } else if (const std::optional<DailyReward> generic = parseGoods(data, kItemsPerReward, day, types)) {
        result->setGenericReward(*generic);
        if (data.size() > 2 * kItemsPerReward) result->calendarCost = parseInt(data[2 * kItemsPerReward]).value_or(0);
    }
    return result;
}

std::vector<DailyReward> DailyReward::DeserializeAll(const std::vector<RemoteRecord>& records,
                                                     const DailyRewardTypes& types) {
    std::vector<DailyReward> rewards;
    for (const RemoteRecord& record : records) {
        // The day is the number of rewards kept so far, not the record's place. If the second of
        // three records is bad, the third becomes day 1, and days keep matching list indexes.
        if (const auto parsed = Deserialize(record, static_cast<int>(rewards.size()), types))
            rewards.push_back(*parsed);
    }
    return rewards;
}

void DailyReward::setGenericReward(const DailyReward& source) {
    genericRewardType = source.rewardType;
    genericReward = source.reward;
    genericRewardAmount = source.rewardAmount;
    genericRewardColor = source.rewardColor;
}

// The argument's type picks the overload: a bool asks about this reward, an int about that day of
// the plain series.
DailyRewardState DailyReward::GetDailyRewardStatus(bool isCalendar) const {
    return isCalendar ? GetCalendarRewardStatus(day) : GetDailyRewardStatus(day);
}

DailyRewardState DailyReward::GetDailyRewardStatus(int day) {
    const Ref<GameData> hub = GameData::Instance();
    if (day <= hub->GetLastDailyReward()) return COLLECTED;
    if (day != hub->GetLastDailyReward() + 1) return TO_COLLECT;

    // Moves the stored claim time onto the player's clock, so that it can be compared with now.
    const std::int64_t lastClaim = hub->GetLastDailyRewardTimestap() - hub->GetPlayerTimeDiff();
    const std::int64_t now = Utils::getPlayerTimestamp();
    if (now - lastClaim >= kSecondsPerDay) return ACTIVE;
    if (now < lastClaim) return TO_COLLECT;
    // A new day is enough, not a full 24 hours: after a claim at 23:00 on day 100, the next reward
    // is active at 00:00 on day 101. A clock that is behind the last claim gives nothing.
    return dayNumber(now) > dayNumber(lastClaim) ? ACTIVE : TO_COLLECT;
}

DailyRewardState DailyReward::GetCalendarRewardStatus(int day) {
    const Ref<GameData> hub = GameData::Instance();
    const std::shared_ptr<DailyRewardCalendar> calendar = hub->dailyRewardsDatabase->GetCurrentCalendar();
    const std::int64_t now = Utils::getPlayerTimestamp();
    if (!calendar || now < calendar->startTime) return TO_COLLECT;
    // Comes before the date checks, or a day collected last week would read as missed.
    if (hub->IsCalendarCollected(toText(day))) return COLLECTED;

    // Day 0 is the start date itself, so day 3 falls 3 × 86400 seconds after it.
    const std::int64_t date = calendar->startTime + daysToSeconds(day);
    if (dayNumber(now) == dayNumber(date)) return ACTIVE;
    return now < date ? TO_COLLECT : MISSED;
}

// The generic reward applies in the plain series once the ended count is above 0, in a calendar
// for an unlocked skill with amount 0, and in both when the type can't give the main reward.
bool DailyReward::usesGenericReward(bool isCalendar) const {
    if (!isCalendar && GameData::Instance()->GetLastDailyRewardEndedTimes() > 0) return true;
    if (isCalendar && rewardAmount == 0 && rewardType->IsSkillUnlocked(reward)) return true;
    return !rewardType->CanGetTokens(reward);
}

bool DailyReward::isRevealed(bool isCalendar) const {
    if (!isCalendar) return true;
    const Ref<GameData> hub = GameData::Instance();
    const std::shared_ptr<DailyRewardCalendar> calendar = hub->dailyRewardsDatabase->GetCurrentCalendar();
    const int today = DailyRewards::GetCurrentCalendarDate();
    if (!calendar || today == -1 || hub->IsCalendarCollected(toText(day))) return false;
    // With 24 days and today being day 5, days 0 to 5 are revealed, the last day 23 as a preview,
    // and day 6 once day 5 is collected. Collected days have already been ruled out above.
    return day <= today || day == calendar->days - 1 || (day == today + 1 && hub->IsCalendarCollected(toText(today)));
}

void DailyRewardChest::describe(Type<DailyRewardChest>& type) { DESCRIBE_FIELDS(type, rewardID, collectTimes); }

std::optional<DailyRewardChest> DailyRewardChest::Deserialize(const RemoteRecord& data) {
    const std::optional<int> points = data.size() < 2 ? std::nullopt : parseInt(data[1]);
    // A chest that needs no points, or fewer, would be ready again the moment it is opened.
    if (!points || *points < 1) return std::nullopt;
    return DailyRewardChest{data[0], *points};
}

// Two clocks can break the series. By system time a gap of 172799 seconds still holds and 172800
// does not. By the player's time the next claim must come by the end of the following date: after
// one on Monday at 10:00, the series breaks on Wednesday at 00:00, though only 38 hours have
// passed.
void DailyRewardChest::ValidateChestSeries() {
    constexpr std::int64_t kLongestGap = 2 * kSecondsPerDay - 1;
    const Ref<GameData> hub = GameData::Instance();
    const std::int64_t lastClaim = hub->GetLastDailyRewardTimestap();
    const bool isBroken =
        Utils::getSystemTimestamp() - lastClaim > kLongestGap ||
        dayNumber(Utils::getPlayerTimestamp()) > dayNumber(lastClaim + kSecondsPerDay - hub->GetPlayerTimeDiff());
    if (isBroken) hub->ResetDailyChest();
}

// Once the series is used up, the last chest repeats: with three chests, 2 and 7 collected both
// give the third. The pointer leads into the caller's list, so it must not be kept after that list
// changes.
const DailyRewardChest* DailyRewardChest::next(const std::vector<DailyRewardChest>& chests, int collectedSoFar) {
    return chests.empty() ? nullptr : &chests[clamp(collectedSoFar, 0, static_cast<int>(chests.size()) - 1)];
}

}  // namespace corvane
