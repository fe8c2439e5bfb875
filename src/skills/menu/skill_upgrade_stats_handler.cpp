/*
 * Turns a skill's level and upgrade type into the texts of one row: the current value, the class
 * bonus on it and the gain of the next level. SetSkillUpgrade stores the skill, the type and the
 * catalogue, and has to run before Refresh, which reads them all. Refresh takes the current and
 * the next level through the same valueAt, so a cooldown cut shows in the value and in the gain
 * alike. Whether UpgradeBonusText is set decides which of two layouts a bonus gets.
 */
#include "skills/menu/skill_upgrade_stats_handler.h"

#include "engine/core/format.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/classes/player_class.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr std::string_view kValueStyle = "###0.##";
constexpr std::string_view kBonusColor = "FFFF00";

/// The passive of the equipped class that shortens the cooldowns of gear.
const AssetRef<Skill>& cooldownPassiveOf(const CorvaneSkills& skills, EPlayerClassType type) {
    switch (type) {
        case EPlayerClassType::PLAYER_CLASS_LIGHT: return skills.PassiveDecreaseItemsCooldownLight;
        case EPlayerClassType::PLAYER_CLASS_HEAVY: return skills.PassiveDecreaseItemsCooldownHeavy;
        default: return skills.PassiveDecreaseItemsCooldownStandard;
    }
}

EPlayerClassType equippedClassType(const GameData& hub) {
    return hub.PlayerClassesAndSkills.at(hub.GetCorvaneClassEquipped()).PlayerClass->Type;
}

}  // namespace

void SkillUpgradeStatsHandler::describe(Type<SkillUpgradeStatsHandler>& type) {
    DESCRIBE_FIELDS(type, SkillIcon, DescriptionText, ValueText, UpgradeBonusText, ClassIcon, showClassImpactOnWeapon);
}

void SkillUpgradeStatsHandler::SetSkillUpgrade(const AssetRef<Skill>& newSkill,
                                               const AssetRef<SkillUpgradeType>& newUpgradeType, bool showClassImpact) {
    skill = newSkill;
    upgradeType = newUpgradeType;
    showClassImpactOnWeapon = showClassImpact;
    skills = GameData::Instance()->getSkills();
    Refresh();
}

void SkillUpgradeStatsHandler::Refresh() {
    const int level = GameData::Instance()->getSkillLevel(skill->Id);
    SkillIcon->sprite = upgradeType->Icon;
    DescriptionText->setText(upgradeType->GetShortDescription());

    const float value = valueAt(level);
    const float bonus = classBonus();
    const std::string text = formatted(value);
    // The bonus is worked out in floats, whose last digit is noise: 11.8 and its tenth make 12.9800005. It is
    // written with the row's own two decimals, as the value beside it is.
    if (bonus == 0) {
        ValueText->setText(text);
    } else if (!UpgradeBonusText) {
        ValueText->setText(formatText("{0} <color=#{1}>+{2}</color>", text, kBonusColor,
                                      formatNumber(value * bonus / 100, kValueStyle)));
    } else {
        // A value of 10 with a bonus of 20 shows as 12 here, and as 10 with +2 beside it in the
        // layout above.
        ValueText->setText(formatText(" <color=#{0}>{1}</color>", kBonusColor,
                                      formatNumber(value + value * bonus / 100, kValueStyle)));
    }
    if (ClassIcon) showClassIcon(bonus != 0);
    if (!UpgradeBonusText) return;

    float gain = valueAt(level + 1) - value;
    // The bonus scales the gain too, so that it matches the step between two totals: from 10 to 12
    // with a bonus of 20 it is 2 + 0.4 = 2.4, which is 14.4 - 12.
    gain += gain * bonus / 100;
    // The sign goes with the number, inside the type's display format.
    UpgradeBonusText->setText(gain == 0 ? "" : formatted(gain, gain > 0 ? "+" : ""));
}

float SkillUpgradeStatsHandler::valueAt(int level) const {
    const float value = skill->GetSkillValue(upgradeType, level);
    if (upgradeType != skills->CooldownUpgrade) return value;
    const Skill& passive = *cooldownPassiveOf(*skills, equippedClassType(*GameData::Instance()));
    // The passive's value is a percentage: 15 turns a cooldown of 10 into 8.5.
    return value * (1 - passive.GetSkillValue(skills->DecreaseItemsCooldownUpgrade) / 100);
}

float SkillUpgradeStatsHandler::classBonus() const {
    const SkillSideImpact& impact = skill->ImpactFromAnotherSkill;
    // A result of 0 makes Refresh draw the value plain and hide ClassIcon.
    return impact.ImpactingSkill && showClassImpactOnWeapon ? impact.ImactValue : 0;
}

void SkillUpgradeStatsHandler::showClassIcon(bool shown) const {
    ClassIcon->object().setActive(shown);
    if (!shown) return;
    // The class is found through its skill: the first row whose PlayerClassSkill is the impacting
    // one gives the icon. With no such row the image keeps the sprite it had.
    for (const PlayerClassAndSkillConfig& row : GameData::Instance()->PlayerClassesAndSkills) {
        if (row.PlayerClassSkill != skill->ImpactFromAnotherSkill.ImpactingSkill) continue;
        ClassIcon->sprite = row.PlayerClass->CardIcon;
        return;
    }
}

std::string SkillUpgradeStatsHandler::formatted(float value, std::string_view sign) const {
    const std::string number = std::string(sign) + formatNumber(value, kValueStyle);
    // A format of {0}s turns +2 into +2s; with no format the number stands alone.
    const std::string displayFormat =
        upgradeType->ValueDisplayFormat.empty() ? "" : upgradeType->GetValueDisplayFormat();
    return displayFormat.empty() ? number : formatText(displayFormat, number);
}

}  // namespace corvane
