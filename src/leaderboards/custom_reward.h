#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/data/asset.h"

namespace corvane {

class Skill;

CORVANE_ENUM(CustomRewardType, NONE, CHEST, GEMS, SKILL, COINS, WEAPON = 6);

/// A reward of a rank or a live event, given as a text: "500 coins", "20 gems", "SKILL_...", "WEAPON_..." or a chest's
/// name.
struct CustomReward {
    CustomReward() = default;
    explicit CustomReward(std::string_view text);

    /// The resource path of a chest reward.
    std::string getChestFilename() const;
    /// The catalogue's gear item or weapon of a skill or weapon reward; none for any other reward.
    AssetRef<Skill> getItem() const;

    CustomRewardType rewardType = CustomRewardType::NONE;
    /// The text as it was given.
    std::string rewardName;
    int rewardAmount = 0;
    /// Whether the text gave a negative amount, which is read as none.
    bool amountRefused = false;
};

}  // namespace corvane
