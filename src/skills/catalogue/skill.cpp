/*
 * Prepares one skill for use, tunes it from remote configuration and answers questions about its
 * values, cards and locks. Loading checks the asset, makes the value lists equally long, indexes
 * them by type and subscribes to scene changes, each of which rereads the tunable numbers. Value
 * queries go through the index to `SkillUpgrade`, while level, token and lock queries combine the
 * asset with the profile in `GameData`, under `Id`. The index holds pointers into `skillUpgrades`,
 * so after any change to that vector's size or order `indexUpgrades` must run again.
 */
#include "skills/catalogue/skill.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/lists.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/ui/sprite.h"
#include "shell/localization/localizer.h"
#include "shell/remote_config/remote_config_manager.h"
#include "skills/catalogue/asset_id.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/price_list_config.h"
#include "skills/classes/player_class.h"
#include "state/game_data.h"

namespace corvane {
namespace {

/// A cut of more than the whole would turn every value of the types that it cuts negative.
constexpr float kLargestCutPercent = 100;

/// Whether some upgrade type of the catalogue's skills is cut by this skill's first value.
bool cutsAnotherType(const Skill& skill) {
    const Ref<GameData> hub = GameData::Instance();
    // With no catalogue to search, the skill counts as an ordinary one, and none of its values may
    // be negative.
    if (!hub || !hub->getSkills()) return false;
    for (const auto& [id, other] : hub->getSkills()->SkillsDictionary) {
        for (const SkillUpgrade& upgrade : other->GetSkillUpgrades()) {
            // This compares object identity, not ids: the type has to refer to this very asset.
            if (upgrade.UpgradeType->ModifyingSkill.get() == &skill) return true;
        }
    }
    return false;
}

}  // namespace

void SkillCategory::describe(Type<SkillCategory>& type) { DESCRIBE_FIELDS(type, ResourcePrefix); }

void SkillSideImpact::describe(Type<SkillSideImpact>& type) { DESCRIBE_FIELDS(type, ImpactingSkill, ImactValue); }

void Skill::describe(Type<Skill>& type) {
    DESCRIBE_FIELDS(type, AssociatedSpecsId, Icon, UpgradePrices, LevelRequirement, IsUnlockedByLevel,
                    IsUnlockedByTrophies, skillUpgrades, UnlockConditionStringId, Category, BuyCost, BuyCurrency, Color,
                    LimitedToClass, ImpactFromAnotherSkill, SkillsToBeBoughtWithThisSkill);
    // `Id` is kept apart from the fields because `onLoad` derives it from the asset name.
    DESCRIBE_STATE(type, Id);
}

void Skill::onLoad() {
    Id = idFromAssetName(name());
    // `updateVariables` reads the category's prefix without a check of its own.
    if (!Category) throw std::runtime_error("a skill needs a Category");
    // `firstUpgradeType` takes the front entry and value lookups clamp to the last level, so both
    // need at least one upgrade with one value.
    if (Levels() == 0) throw std::runtime_error("a skill needs skillUpgrades with at least one value");

    // The first upgrade sets the number of levels. If it has 5 values, a list of 3 gets two zeros
    // at its end and a list of 7 loses its last two.
    for (SkillUpgrade& upgrade : skillUpgrades) upgrade.Values.resize(Levels());
    indexUpgrades();
    // The load itself does not call `updateVariables`; the asset's own values hold until the
    // active scene changes.
    Scenes::activeChanged().add(this, &Skill::updateVariables);
}

void Skill::indexUpgrades() {
    // Entries left from an earlier run would be reported as duplicates below.
    SkillUpgrades.clear();
    for (const SkillUpgrade& upgrade : skillUpgrades) {
        if (!upgrade.UpgradeType) throw std::runtime_error("every upgrade needs an UpgradeType");
        // The map keeps the address of the entry, so new numbers that `updateVariables` puts into
        // `Values` are seen without indexing again.
        if (!SkillUpgrades.insert(upgrade.UpgradeType, &upgrade)) {
            throw std::runtime_error("the upgrade type " + upgrade.UpgradeType->name() + " occurs twice");
        }
    }
}

void Skill::updateVariables() {
    using Remote = RemoteConfigManager;
    const std::string resource = Category->ResourcePrefix + name();
    // A value is a size, a share or a time, and a negative one would, for one, start the hero dead. Only the cut that
    // a modifying skill makes may be negative, which raises the values that it cuts.
    const bool cuts = cutsAnotherType(*this);
    for (SkillUpgrade& upgrade : skillUpgrades) {
        const std::string attribute = upgrade.UpgradeType->name();
        // The wider range is for the first type alone, because that is the one
        // `SkillUpgrade::GetUpgradeValue` takes as the cut. A cut of -20 multiplies the other
        // value by 1.2, and a cut of 100 makes it 0.
        upgrade.Values =
            cuts && upgrade.UpgradeType == firstUpgradeType()
                ? Remote::GetResourceAttributeArrayWithin(resource, attribute, upgrade.Values,
                                                          std::numeric_limits<float>::lowest(), kLargestCutPercent)
                : Remote::GetNonNegativeResourceAttributeArray(resource, attribute, upgrade.Values);
    }
    BuyCost = Remote::GetNonNegativeResourceAttribute(resource, "BuyCost", BuyCost);
    BuyCurrency = Remote::GetResourceAttribute(resource, "BuyCurrency", BuyCurrency);
    LevelRequirement = Remote::GetNonNegativeResourceAttribute(resource, "LevelRequirement", LevelRequirement);
}

// The top level is one less than this: 5 values mean levels 0 to 4.
int Skill::Levels() const { return skillUpgrades.empty() ? 0 : static_cast<int>(skillUpgrades.front().Values.size()); }

int Skill::savedLevel() const { return GameData::Instance()->getSkillLevel(Id); }

float Skill::GetSkillValue(const UpgradeType& upgradeType, int level) const {
    if (const SkillUpgrade* upgrade = SkillUpgrades.valueOr(upgradeType)) return upgrade->GetUpgradeValue(level);
    // The reference may be empty, so its name is read only after a test.
    Debug::LogErrorFormat("The skill {0} has no upgrade type {1}", Id, upgradeType ? upgradeType->name() : "none");
    return 0;
}

float Skill::GetSkillValue(const UpgradeType& upgradeType) const { return GetSkillValue(upgradeType, savedLevel()); }

// Gives the share alone: an impact of 20 on a value of 50 gives 10, not 60.
float Skill::GetSkillValue(const UpgradeType& upgradeType, int level, float sideSkillImpactPercent) const {
    return sideSkillImpactPercent / 100 * GetSkillValue(upgradeType, level);
}

// A missing type is not logged here, unlike in `GetSkillValue`. Passing `upgradeLevel` keeps the
// modifying skill's saved level out of the result, which lets a bot be computed with its own
// levels.
float Skill::GetSkillValueWithUpgrade(const UpgradeType& upgradeType, int level, int upgradeLevel) const {
    const SkillUpgrade* upgrade = SkillUpgrades.valueOr(upgradeType);
    return upgrade ? upgrade->GetUpgradeValue(level, upgradeLevel) : 1;
}

const PriceListSpecs& Skill::priceList() const {
    const PriceListSpecs* row = PriceListConfig::getSpecs(UpgradePrices);
    if (!row) throw std::runtime_error("The price table has no row " + enumName(UpgradePrices));
    return *row;
}

// Adds up the steps below `level`. With required tokens of 2, 4, 10 and four levels, level 2 takes
// 2 + 4 = 6 and level 3 takes 16. The bound stops at the last step, so a level past the top counts
// as the top, and one of 0 or less gives 0.
int Skill::tokensToReach(int level) const {
    int tokens = 0;
    for (int from = 0; from < std::min(level, Levels() - 1); ++from)
        tokens += priceList().getRequiredTokensAtLevel(from);
    return tokens;
}

int Skill::GetAmountOfTokensNeededToMax() const { return tokensToReach(Levels() - 1); }

int Skill::GetAggregatedAmountOfTokens() const {
    return tokensToReach(savedLevel()) + GameData::Instance()->getTokenCount(Id);
}

// If 16 tokens are needed, a total of 9 leaves 7 missing. A total of 20 would give -4, which the
// lower bound turns into 0.
int Skill::GetAmountOfMissingTokens() const {
    return std::max(0, GetAmountOfTokensNeededToMax() - GetAggregatedAmountOfTokens());
}

bool Skill::IsMaxLevel() const { return savedLevel() == Levels() - 1; }

bool Skill::CanSkillBeUpgraded() const {
    const int level = savedLevel();
    // The level has to be tested as well as the tokens, because the price list repeats its last
    // entry for later levels and would name a price even at the top.
    return level < Levels() - 1 &&
           GameData::Instance()->getTokenCount(Id) >= priceList().getRequiredTokensAtLevel(level);
}

// An `Id` of TURRET leads to the text key SKILL_TURRET here and to SKILL_TURRET_DESC for the
// description.
std::string Skill::GetName() const { return Localizer::text("SKILL_" + Id); }

std::string Skill::GetDescription() const { return Localizer::text("SKILL_" + Id + "_DESC"); }

std::string Skill::GetRarity() const { return priceList().getRarityString(); }

// Either way of unlocking is enough. A skill that requires level 5 is open at level 3 if it is
// among the bought ones. `IsUnlockedByTrophies` is not consulted, so a skill without unlocking by
// level opens only through the bought list.
bool Skill::IsLocked() const {
    const Ref<GameData> hub = GameData::Instance();
    if (IsUnlockedByLevel && hub->getPlayerLevel() >= LevelRequirement) return false;
    return !contains(hub->GetBoughtSkillsIds(), Id);
}

bool Skill::IsUnlockedAndClassEquipped() const {
    const Ref<GameData> hub = GameData::Instance();
    // The equipped class is an index into the class table, whose row leads to the class type that
    // is compared.
    return !IsLocked() &&
           IsClassEquipped(hub->PlayerClassesAndSkills.at(hub->GetCorvaneClassEquipped()).PlayerClass->Type);
}

bool Skill::IsClassEquipped(EPlayerClassType classType) const {
    // An unassigned limit means that the skill fits every class.
    return LimitedToClass == EPlayerClassType::PLAYER_CLASS_UNASSIGNED || LimitedToClass == classType;
}

// `IsLocked` does not look at this list, so a skill can be in it and still be locked.
bool Skill::IsBoughtBefourUnlock() const {
    return contains(GameData::Instance()->GetBoughtBefourUnlockSkillsIds(), Id);
}

}  // namespace corvane
