/*
 * Checks which type and amount a reward text yields, and that the name keeps the text unchanged,
 * outer spaces included.
 */
#include "leaderboards/custom_reward.h"

#include <gtest/gtest.h>

namespace corvane {

TEST(CustomReward, IsParsedFromItsText) {
    using enum CustomRewardType;
    // A countable reward without a usable number gets 0, as does -5000; a named item counts as 1.
    const std::tuple<std::string, CustomRewardType, int> cases[] = {
        {"  ", NONE, 0},           {" 500 coins", COINS, 500}, {"many Gems", GEMS, 0},
        {"-5000 coins", COINS, 0}, {"skill_charge", SKILL, 1}, {"WEAPON_PLAYER_SHOTGUN", WEAPON, 1},
        {"EpicChest", CHEST, 1}};
    for (const auto& [text, type, amount] : cases) {
        const CustomReward reward(text);
        EXPECT_EQ(std::tie(reward.rewardName, reward.rewardType, reward.rewardAmount), std::tie(text, type, amount));
    }
}

}  // namespace corvane
