/*
 * Reads a reward's text once, in the constructor, into a type and an amount; the getters later use
 * the kept text to name a chest's file or look up an item.
 */
#include "leaderboards/custom_reward.h"

#include <algorithm>

#include "engine/core/text.h"
#include "rewards/chests/chests_config.h"
#include "skills/catalogue/skill.h"
#include "skills/gear/skill_config.h"
#include "skills/weapons/weapon_config.h"

namespace corvane {

CustomReward::CustomReward(std::string_view text) : rewardName(text) {
    using enum CustomRewardType;
    // Capitals make the matching ignore case. A blank text keeps the defaults, NONE and 0.
    const std::string words = toUpper(trim(text));
    if (words.empty()) return;

    // Currency words count anywhere in the text and are tried before the prefixes; coins win if
    // both occur.
    if (contains(words, "COINS") || contains(words, "GEMS")) {
        rewardType = contains(words, "COINS") ? COINS : GEMS;
        rewardAmount = parseInt(split(words, ' ').front()).value_or(0);
        // A reward never takes away: a negative amount counts as none, as a word that is no number does.
        amountRefused = rewardAmount < 0;
        // The sign has to be noted before this: "-5 gems" ends as 0 with `amountRefused` set.
        rewardAmount = std::max(rewardAmount, 0);
    } else {
        // A text that matches nothing else is taken for a chest's name, so no text that isn't
        // blank is left without a type.
        rewardType = words.starts_with("SKILL_") ? SKILL : words.starts_with("WEAPON_") ? WEAPON : CHEST;
        rewardAmount = 1;
    }
}

std::string CustomReward::getChestFilename() const {
    return std::string(ChestsConfig::kDefaultFolder) + trim(rewardName);
}

AssetRef<Skill> CustomReward::getItem() const {
    if (rewardType == CustomRewardType::SKILL) {
        if (const SkillSpecs* gear = SkillConfig::getSpecs(SkillConfig::getIdByName(rewardName))) return gear->skill;
    } else if (rewardType == CustomRewardType::WEAPON) {
        const WeaponSpecs* weapon = WeaponConfig::getSpecs(WeaponConfig::getIdByStringId(rewardName));
        if (weapon) return weapon->WeaponSkill;
    }
    return {};
}

}  // namespace corvane
