#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "rewards/daily/daily_reward_type.h"

namespace corvane {

/// Only calendar days can be missed.
CORVANE_ENUM(DailyRewardState, TO_COLLECT, ACTIVE, COLLECTED, MISSED);

/// One day of the daily series or of a reward calendar. The generic reward stands in for the main one once that is of
/// no more use to the player.
struct DailyReward {
    static void describe(Type<DailyReward>& type);

    /// From "kind,reward,amount,colour", optionally followed by the same four for the generic reward, and by the cost.
    static std::optional<DailyReward> Deserialize(const std::vector<std::string>& data, int day,
                                                  const DailyRewardTypes& types);
    /// Those that parse, numbered without gaps.
    static std::vector<DailyReward> DeserializeAll(const std::vector<std::vector<std::string>>& records,
                                                   const DailyRewardTypes& types);

    const std::string& GetReward(bool forceGeneric) const { return forceGeneric ? genericReward : reward; }
    const AssetRef<DailyRewardType>& GetRewardType(bool forceGeneric) const {
        return forceGeneric ? genericRewardType : rewardType;
    }
    int GetRewardAmount(bool forceGeneric) const { return forceGeneric ? genericRewardAmount : rewardAmount; }
    Color GetRewardColor(bool forceGeneric) const { return forceGeneric ? genericRewardColor : rewardColor; }

    DailyRewardState GetDailyRewardStatus(bool isCalendar) const;
    /// The next day of the series opens at the player's first midnight after the last claim.
    static DailyRewardState GetDailyRewardStatus(int day);
    /// A day of the current calendar is open on its own date only.
    static DailyRewardState GetCalendarRewardStatus(int day);

    /// Whether the screens show and grant the generic reward: on the series from its second cycle, on a calendar in
    /// place of a skill that is unlocked already, and in place of cards that the skill can no longer take.
    bool usesGenericReward(bool isCalendar) const;
    /// Whether the screens show what the day gives. On a calendar that is today, the days before it, the last day, and
    /// tomorrow once today has been claimed; a claimed calendar day shows a check mark instead.
    bool isRevealed(bool isCalendar) const;

    /// Takes the main reward of `source`.
    void setGenericReward(const DailyReward& source);

    /// Its position in its list.
    int day = 0;
    AssetRef<DailyRewardType> rewardType;
    std::string reward;
    /// For a skill, 0 unlocks the skill itself.
    int rewardAmount = 0;
    Color rewardColor = Color::clear();
    AssetRef<DailyRewardType> genericRewardType;
    std::string genericReward;
    int genericRewardAmount = 0;
    Color genericRewardColor = Color::clear();
    /// The gems that buy the day back when it has been missed.
    int calendarCost = 10;
};

/// A chest earned by points: days in a row, calendar days or task points.
struct DailyRewardChest {
    static void describe(Type<DailyRewardChest>& type);

    /// From "chest,points". None unless the points are a number of 1 or more.
    static std::optional<DailyRewardChest> Deserialize(const std::vector<std::string>& data);
    /// Resets the streak when a whole day has passed without a claim.
    static void ValidateChestSeries();
    /// Of chests earned in order with the last one repeating, the one being worked for. Null when there are none.
    static const DailyRewardChest* next(const std::vector<DailyRewardChest>& chests, int collectedSoFar);

    /// The chest's asset name.
    std::string rewardID;
    int collectTimes = 0;
};

}  // namespace corvane
