#include "leaderboards/custom_reward.h"

#include "engine/core/text.h"
#include "rewards/chests/chests_config.h"

namespace corvane {

CustomReward::CustomReward(std::string_view text) : rewardName(text) {
    using enum CustomRewardType;
    const std::string words = toUpper(trim(text));
    if (words.empty()) return;

    if (contains(words, "COINS") || contains(words, "GEMS")) {
        rewardType = contains(words, "COINS") ? COINS : GEMS;
        rewardAmount = parseInt(split(words, ' ').front()).value_or(0);
    } else {
        rewardType = words.starts_with("SKILL_") ? SKILL : words.starts_with("WEAPON_") ? WEAPON : CHEST;
        rewardAmount = 1;
    }
}

std::string CustomReward::getChestFilename() const {
    return std::string(ChestsConfig::kDefaultFolder) + trim(rewardName);
}

}  // namespace corvane
