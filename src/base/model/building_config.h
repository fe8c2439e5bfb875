#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/model/base_enums.h"
#include "engine/core/vector.h"
#include "engine/data/asset.h"

// The rows of the space base's tables. Building levels count from 1.

namespace corvane {

class Material;

/// "S", "M" and "H"; anything else is a day.
TimeUnit StringAbrevToTimeUnit(std::string_view abbreviation);

struct SlotConfig {
    static constexpr Vec3 kNoPosition{-1000, -1000, -1000};

    static void describe(corvane::Type<SlotConfig>& type);

    bool Enabled = true;
    /// The slot exists once the base has reached this tier.
    int Tier = 1;
    /// Without one, the slot stands at the base's centre plus the two offsets.
    Vec3 AbsolutePosition = kNoPosition;
    Vec3 BaseCenterOffset;
    Vec3 PositionOffset;
    Vec3 Rotation;
    Vec3 BuildingRotation;
    BaseSlotType Type = BaseSlotType::TYPE_STANDARD;
};

struct BuildingLevelConfig {
    static void describe(Type<BuildingLevelConfig>& type);

    int Level = 0;
    int MinimumPlayerLevel = 0;
};

struct BuildingPriceConfig {
    static void describe(Type<BuildingPriceConfig>& type);

    int Level = 0;
    int CrystalAmount = 0;
    int CoinAmount = 0;
};

struct BuildingTimeConfig {
    static void describe(Type<BuildingTimeConfig>& type);

    int Level = 0;
    int TimeUnitsAmount = 0;
    corvane::TimeUnit TimeUnit = corvane::TimeUnit::TIMEUNIT_SECOND;
};

/// What the generator makes in each period, and how long a period is.
struct BuildingGrindConfig {
    static void describe(Type<BuildingGrindConfig>& type);

    int Level = 0;
    float AmountPerTime = 0;
    int TimeUnitsAmount = 0;
    corvane::TimeUnit TimeUnit = corvane::TimeUnit::TIMEUNIT_SECOND;
};

struct BuildingCraftConfig {
    static void describe(Type<BuildingCraftConfig>& type);

    int Level = 0;
    float CraftingTimeDecreseFactorAmount = 0;
};

struct BuildingStorageConfig {
    static void describe(Type<BuildingStorageConfig>& type);

    int Level = 0;
    BuildingResourceType GrindType = BuildingResourceType::RESOURCE_CRYSTAL;
    int GrindStorageCapacity = 0;
};

struct ResourceAmountConfig {
    static void describe(Type<ResourceAmountConfig>& type);

    BuildingResourceType GrindType = BuildingResourceType::RESOURCE_CRYSTAL;
    int Amount = 0;
};

struct BaseBuildingConfigArmoryBuildingParams {
    static void describe(Type<BaseBuildingConfigArmoryBuildingParams>& type);

    int Level = 0;
    float XPBoost = 0;
    float HPBoost = 0;
    int VisualTier = 0;
};

struct BaseBuildingConfigRobotWorkshopParams {
    static void describe(Type<BaseBuildingConfigRobotWorkshopParams>& type);

    int Level = 0;
    float DamageBoost = 0;
    float HPBoost = 0;
    int VisualTier = 0;
};

struct BaseBuildingConfigCoinDropBonusParams {
    static void describe(Type<BaseBuildingConfigCoinDropBonusParams>& type);

    int Level = 0;
    float CoinDropBonus = 0;
};

/// Rows at index level - 1. A level that the designer's list lacks is empty.
template <class Row>
using RowsByLevel = std::vector<std::optional<Row>>;

/// The highest `Level` among the rows that is at most `target` and at least 1; -1 for none.
template <class Row>
int highestRowLevelUpTo(const std::vector<Row>& rows, int target) {
    int found = -1;
    for (const Row& row : rows) {
        if (row.Level >= 1 && row.Level <= target && row.Level > found) found = row.Level;
    }
    return found;
}

/// The row of a table that applies to the level after `currentLevel`.
template <class Row>
struct NextLevelRow {
    const Row* row = nullptr;
    /// The table has such a level in its list but not in its array: the list is malformed.
    bool misconfigured = false;
};

template <class Row>
NextLevelRow<Row> rowForNextLevel(const std::vector<Row>& rows, const RowsByLevel<Row>& byLevel, int currentLevel) {
    const int level = highestRowLevelUpTo(rows, currentLevel + 1);
    if (level == -1) return {};
    if (level > std::ssize(byLevel) || !byLevel[level - 1]) return {.misconfigured = true};
    return {.row = &*byLevel[level - 1]};
}

/// One type of building.
struct BuildingConfig {
    static void describe(corvane::Type<BuildingConfig>& type);

    /// Fills the arrays from the lists.
    void indexLevels();

    bool Enabled = true;
    /// Text keys.
    std::string Name;
    std::string Description;
    bool DisabilityAffectsIngameParameters = false;
    /// Each table that the building uses has this many rows.
    int MaximumBuildLevel = 0;
    /// 0 or less for no limit.
    int MaximumNumberOfInstances = 0;
    int DamageFrequencyForProbability = 0;
    /// One template for each level up to the sixth.
    std::vector<std::string> BuildingPrefabsPaths;
    Ref<SceneObject> BuildingDestroyedPrefab;
    AssetRef<Material> BuildingInProgressMaterial;
    BaseSlotType SlotType = BaseSlotType::TYPE_STANDARD;
    BaseBuildingType Type = BaseBuildingType::BUILDING_NONE;
    /// What it produces.
    BuildingResourceType GrindType = BuildingResourceType::RESOURCE_NONE;

    std::vector<BuildingLevelConfig> BuildLevels;
    std::vector<BuildingPriceConfig> BuildPrices;
    std::vector<BuildingTimeConfig> BuildTimes;
    std::vector<BuildingGrindConfig> GrindLevels;
    std::vector<BuildingCraftConfig> CraftLevels;
    std::vector<BuildingStorageConfig> StorageLevels;

    RowsByLevel<BuildingLevelConfig> BuildLevelsAsArray;
    RowsByLevel<BuildingPriceConfig> BuildPricesAsArray;
    RowsByLevel<BuildingTimeConfig> BuildTimesAsArray;
    RowsByLevel<BuildingGrindConfig> GrindLevelsAsArray;
    RowsByLevel<BuildingCraftConfig> CraftLevelsAsArray;
    RowsByLevel<BuildingStorageConfig> StorageLevelsAsArray;
};

}  // namespace corvane
