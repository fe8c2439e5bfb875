#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ordered_map.h"
#include "skills/catalogue/price_list_ids.h"
#include "skills/catalogue/skill_upgrade.h"
#include "skills/classes/player_class_type.h"

namespace corvane {

struct PriceListSpecs;

/// Weapons, gear or passive skills.
class SkillCategory : public Asset {
public:
    static void describe(Type<SkillCategory>& type);

    /// A skill's remote resource is this followed by its asset name.
    std::string ResourcePrefix;
};

/// Raises a weapon's damage, range and overheat time while the class of `ImpactingSkill` is equipped.
struct SkillSideImpact {
    static void describe(Type<SkillSideImpact>& type);

    /// None when nothing raises the weapon.
    AssetRef<Skill> ImpactingSkill;
    /// Per cent.
    float ImactValue = 0;
};

/// Anything the player can own and upgrade: a weapon, a gear item or a passive skill. Levels count from 0. The
/// player's level and cards (tokens) are in the profile, under `Id`.
class Skill : public Asset {
public:
    using UpgradeType = AssetRef<SkillUpgradeType>;

    static void describe(Type<Skill>& type);

    int Levels() const;
    const std::vector<SkillUpgrade>& GetSkillUpgrades() const { return skillUpgrades; }
    bool HasUpgradeType(const UpgradeType& upgradeType) const { return SkillUpgrades.contains(upgradeType); }
    /// The type meant when a caller names none.
    const UpgradeType& firstUpgradeType() const { return skillUpgrades.front().UpgradeType; }

    /// A type that the skill lacks logs an error and gives 0.
    float GetSkillValue(const UpgradeType& upgradeType, int level) const;
    /// At the saved level.
    float GetSkillValue(const UpgradeType& upgradeType) const;
    float GetSkillValue(const UpgradeType& upgradeType, int level, float sideSkillImpactPercent) const;
    /// With the type's modifying skill at `upgradeLevel`. A type that the skill lacks gives 1.
    float GetSkillValueWithUpgrade(const UpgradeType& upgradeType, int level, int upgradeLevel) const;

    /// From level 0, whatever the player has.
    int GetAmountOfTokensNeededToMax() const;
    /// Those spent on upgrades and those held.
    int GetAggregatedAmountOfTokens() const;
    int GetAmountOfMissingTokens() const;
    bool AreAllTokensFound() const { return GetAmountOfMissingTokens() < 1; }
    bool IsMaxLevel() const;
    /// Whether the tokens suffice for another level; coins are not looked at.
    bool CanSkillBeUpgraded() const;

    std::string GetName() const;
    std::string GetDescription() const;
    std::string GetRarity() const;
    /// The row of `UpgradePrices`. Throws when the price table lacks it.
    const PriceListSpecs& priceList() const;

    bool IsLocked() const;
    bool IsUnlockedAndClassEquipped() const;
    bool IsClassEquipped(EPlayerClassType classType) const;
    bool IsBoughtBefourUnlock() const;

    std::string Id;
    /// The name of the `SkillIds` or `WeaponIds` row that the skill stands for; empty for a passive skill.
    std::string AssociatedSpecsId;
    AssetRef<Sprite> Icon;
    PriceListIds UpgradePrices = PriceListIds::LIST_PRICE_COMMON;
    int LevelRequirement = 0;
    bool IsUnlockedByLevel = true;
    bool IsUnlockedByTrophies = false;
    /// Never empty.
    std::vector<SkillUpgrade> skillUpgrades;
    /// The entries of `skillUpgrades` by type.
    OrderedMap<UpgradeType, const SkillUpgrade*> SkillUpgrades;
    /// The text key of how to get a skill that unlocks neither by level nor by trophies.
    std::string UnlockConditionStringId;
    AssetRef<SkillCategory> Category;
    /// The price before the skill unlocks; 0 when it is not for sale.
    int BuyCost = 0;
    /// "HC" is gems, anything else coins.
    std::string BuyCurrency = "SC";
    corvane::Color Color;
    EPlayerClassType LimitedToClass = EPlayerClassType::PLAYER_CLASS_UNASSIGNED;
    SkillSideImpact ImpactFromAnotherSkill;
    std::vector<AssetRef<Skill>> SkillsToBeBoughtWithThisSkill;

private:
    void onLoad() override;
    void updateVariables();
    void indexUpgrades();
    int savedLevel() const;
    int tokensToReach(int level) const;
};

}  // namespace corvane
