/*
 * Tests the rules behind the daily login without any screen: when a day of the series or calendar
 * is due, how records from remote text are parsed, and what is kept when they are bad. The clock
 * is moved by jumps, claims go straight to the hub, and statuses are then asked of DailyReward and
 * DailyRewardChest. Jumps within a test add up, so each expected state depends on the ones before
 * it.
 */
#include "rewards/daily/daily_rewards.h"

#include "rewards/daily/daily_login_notifications.h"
#include "rewards/daily/daily_records.h"
#include "state/utils.h"
#include "support/catalogue_test.h"

namespace corvane {
namespace {

using enum DailyRewardState;

// The test clock starts at 08:00, which leaves 57,600 seconds. If that start changes, this value
// must follow.
constexpr int kUntilMidnight = 16 * kSecondsPerHour;

class DailyLogin : public CatalogueTest {
protected:
    DailyLogin() { moveTimeWithTheDeviceClock(); }

    static DailyRewards& database() { return *hub().dailyRewardsDatabase; }
    // The record is read as day 0; one that cannot be used gives an empty optional.
    static std::optional<DailyReward> parse(std::string_view text) {
        return DailyReward::Deserialize(split(text, ','), 0, database().GetDailyRewardTypeDict());
    }
};

TEST_F(DailyLogin, TheNextDayOpensAtMidnightAndAMissedDayBreaksOnlyTheStreak) {
    EXPECT_EQ(DailyReward::GetDailyRewardStatus(0), ACTIVE);
    hub().CollectDailyReward();
    EXPECT_EQ(DailyReward::GetDailyRewardStatus(0), COLLECTED);
    WallClock::jump(kUntilMidnight - 1);
    EXPECT_EQ(DailyReward::GetDailyRewardStatus(1), TO_COLLECT);
    WallClock::jump(1);
    EXPECT_EQ(DailyReward::GetDailyRewardStatus(1), ACTIVE);
    DailyRewardChest::ValidateChestSeries();
    EXPECT_EQ(hub().GetDailyRewardChestCount(false), 1);

    // Day 1 is left unclaimed for a whole day. The streak falls to 0, but the place in the series
    // is kept, so day 1 is still the one due.
    WallClock::jump(kSecondsPerDay);
    DailyRewardChest::ValidateChestSeries();
    EXPECT_EQ(hub().GetDailyRewardChestCount(false), 0);
    EXPECT_EQ(DailyReward::GetDailyRewardStatus(1), ACTIVE);
    // The hub books a claim without asking for its status, so six calls in one instant take days 1
    // to 6. The seventh day ends the series: the last reward returns to -1 and one full round is
    // counted.
    for (int day = 1; day < 7; ++day) hub().CollectDailyReward();
    EXPECT_EQ(hub().GetLastDailyReward(), -1);
    EXPECT_EQ(hub().GetLastDailyRewardEndedTimes(), 1);
}

TEST_F(DailyLogin, BeforeNineteenSeventyTheDayAroundZeroIsTwoDaysLong) {
    // A developer offset larger than the clock puts the player's time before 1970, where days are cut toward zero.
    const std::int64_t clock = Utils::getSystemTimestamp();
    // The player's time becomes -50,000, which divided by 86,400 and cut toward zero is day 0.
    hub().SetPlayerTimeDiff(static_cast<int>(clock + 50000));
    hub().CollectDailyReward();
    WallClock::jump(kSecondsPerDay - 1);
    EXPECT_EQ(DailyReward::GetDailyRewardStatus(1), TO_COLLECT);
    // The player's time is now 36,400, still day 0 like the claim, so the day number alone would
    // not open the next reward.
    WallClock::jump(1);
    EXPECT_EQ(DailyReward::GetDailyRewardStatus(1), ACTIVE) << "a whole day since the claim";

    // This brings the player's time to 100,000, which is day 1. The claim plus one day was 36,400,
    // in day 0, so the streak has been missed.
    WallClock::jump(100000 - 36400);
    DailyRewardChest::ValidateChestSeries();
    EXPECT_EQ(hub().GetDailyRewardChestCount(false), 0) << "day 1 lies past the day after the claim";
}

TEST_F(DailyLogin, RecordsAreParsedByTheirLength) {
    // In turn: too few fields, an unknown kind, an unknown skill and an amount that is no number.
    for (const char* bad : {"Coins,,5", "Socks,,5,", "Gear,NOPE,5,", "Coins,,x,"}) EXPECT_FALSE(parse(bad)) << bad;
    // Four fields give the default cost of 10, a fifth sets it, and 0 there means 30. From eight
    // fields on a generic reward follows, with its cost in the ninth, where unreadable text gives
    // 0. If the generic part fails, its cost is dropped too, leaving 5 and 10.
    const std::tuple<const char*, int, int> cases[] = {
        {"Coins,,5,red", 5, 10},       {"Coins,,5,,7", 5, 7},          {"Coins,,5,,0", 5, 30},
        {"Coins,,5,,Gems,,2,", 2, 10}, {"Coins,,5,,Gems,,2,,x", 2, 0}, {"Coins,,5,,Gear,NOPE,2,,4", 5, 10}};
    for (const auto& [text, genericAmount, cost] : cases) {
        EXPECT_EQ(parse(text).value().GetRewardAmount(true), genericAmount) << text;
        EXPECT_EQ(parse(text).value().calendarCost, cost) << text;
    }
    EXPECT_EQ(parse("Coins,,5,red")->rewardColor, Color::red());
}

TEST_F(DailyLogin, ASkillRewardUnlocksItsSkill) {
    const DailyReward reward = parse("Weapon,RAY_GUN,3,").value();
    EXPECT_FALSE(reward.rewardType->IsSkillUnlocked("RAY_GUN"));
    reward.rewardType->Collect(reward.reward, reward.rewardAmount, 2, {});
    // Three cards times the multiplier of 2.
    EXPECT_EQ(hub().getTokenCount("RAY_GUN"), 6);
    EXPECT_TRUE(reward.rewardType->IsSkillUnlocked("RAY_GUN"));
}

TEST_F(DailyLogin, RemoteListsThatFailEntirelyKeepTheBuiltInOnes) {
    applyRemote(
        R"({"DailyRewards": {"Count": "2", "DailyReward_0": "Socks,,1,", "ChestCount": "1", "ChestReward_0": "RareChest,x"}})");
    EXPECT_EQ(database().dailyRewardsList.size(), 7);
    EXPECT_FALSE(database().chestRewardsList.empty());
}

TEST_F(DailyLogin, AShortenedSeriesEndsTheCycle) {
    profile().lastDailyReward = 4;
    // DailyReward_1 is absent, so the entry numbered 2 moves up and becomes day 1. The saved day 4
    // lies past the shorter list, and the series starts over.
    applyRemote(R"({"DailyRewards": {"Count": "3", "DailyReward_0": "Coins,,1,", "DailyReward_2": "Gems,,1,"}})");
    EXPECT_EQ(database().dailyRewardsList.at(1).day, 1);
    EXPECT_EQ(hub().GetLastDailyReward(), -1);
}

TEST_F(DailyLogin, BadCalendarsAreSkippedAndTheRestRunToTheirLastInstant) {
    applyRemote(
        R"({"DailyRewardsCalendar": {"Count": "5", "DailyCalendar_0": "A,T,,3,31-2,RareChest,,0,", "DailyCalendar_1": "A,T,,3,14-1,RareChest,,x,",
                        "DailyCalendar_2": "A,T,,3,14-1,RareChest,,0,1,x", "DailyCalendar_3": "A,T,,3,14-1,RareChest,,0,4", "DailyCalendar_4": "A,T,,3,15-1,RareChest,,0,"},
                    "DailyRewardsCalendarConfig": {"A_0": "Coins,,1,", "A_1": "Coins,,2,", "A_2": "Coins,,3,"}})");
    // The first has no real date, the second and third hold an x for a number, and the fifth
    // starts on 15 January, inside the run of the fourth. The fourth stays, with banner 4 and the
    // default of 7 in a row.
    ASSERT_EQ(database().dailyCalendarList.size(), 1);
    EXPECT_EQ(database().GetCurrentCalendar()->banerid, 4);
    EXPECT_EQ(database().GetCurrentCalendar()->inRow, 7);
    EXPECT_EQ(DailyRewards::GetCurrentCalendarDate(), 1);
    for (const auto [day, state] : {std::pair{0, MISSED}, {1, ACTIVE}, {2, TO_COLLECT}})
        EXPECT_EQ(DailyReward::GetCalendarRewardStatus(day), state);
    hub().CollectCalendarDailyReward(0);
    EXPECT_EQ(DailyReward::GetCalendarRewardStatus(0), COLLECTED);

    // From 15 January 08:00 this reaches midnight on the 17th, the calendar's exact end. It is
    // still current then, though its days are only 0 to 2.
    WallClock::jump(kUntilMidnight + kSecondsPerDay);
    EXPECT_TRUE(database().GetCurrentCalendar());
    EXPECT_EQ(DailyRewards::GetCurrentCalendarDate(), 3) << "its end is past its last day";
    // Collected days belong to the calendar named last, so another name forgets them.
    hub().SetLastCollectedCalendar("B");
    EXPECT_FALSE(hub().IsCalendarCollected("0"));
}

TEST_F(DailyLogin, ACalendarNoneOfWhoseDaysParseIsDroppedRatherThanGivingItsChestForNothing) {
    // Both are announced from three days before tomorrow's start; the first would have no day at all.
    applyRemote(
        R"({"DailyRewardsCalendar": {"Count": "2", "DailyCalendar_0": "EMPTY,T,,2,16-1,RareChest,,3,", "DailyCalendar_1": "WEEK,T,,1,16-1,RareChest,,3,"},
                    "DailyRewardsCalendarConfig": {"EMPTY_0": "Socks,,1,", "EMPTY_1": "Coins,,x,", "WEEK_0": "Coins,,1,"}})");
    ASSERT_TRUE(database().GetCurrentCalendar());
    EXPECT_EQ(database().GetCurrentCalendar()->calendarName, "WEEK");
    EXPECT_FALSE(DailyLoginNotifications::HaveToOpenCalendarDailyChest());
}

TEST_F(DailyLogin, ACalendarOverNewYearStartedLastDecember) {
    // From 15 January, 30 days counted from 25 December are still running, so the start lies in
    // the past year. Three days are long over, and the next December is meant.
    EXPECT_EQ(calendarStartTime("25-12", 30), (DateTime{2026, 12, 25}.toUnix()));
    EXPECT_EQ(calendarStartTime("25-12", 3), (DateTime{2027, 12, 25}.toUnix()));
}

}  // namespace

}  // namespace corvane
