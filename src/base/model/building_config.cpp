/*
 * Names the fields of the base's configuration rows for the engine's data description, and turns
 * each building's lists of rows into arrays that are looked up by level. The lists are the
 * described data and may be in any order. `indexLevels` derives the arrays from them, and
 * `rowForNextLevel` needs both, so the arrays have to be filled before the first lookup and again
 * after a list changes.
 */
#include "base/model/building_config.h"

#include "engine/render/material.h"
#include "engine/scene/describe.h"

namespace corvane {
namespace {

template <class Row>
RowsByLevel<Row> byLevel(const std::vector<Row>& rows) {
    // One place for each row in the list, all empty at first, so a gap in the levels stays visible
    // as an empty place.
    RowsByLevel<Row> array(rows.size());
    for (const Row& row : rows) {
        // Levels 1, 2 and 5 give three places: the first two are filled, the third stays empty and
        // level 5 is dropped, which `rowForNextLevel` then reports as misconfigured. Of two rows
        // with the same level, the later one stays.
        if (row.Level >= 1 && row.Level <= std::ssize(rows)) array[row.Level - 1] = row;
    }
    return array;
}

}  // namespace

TimeUnit StringAbrevToTimeUnit(std::string_view abbreviation) {
    if (abbreviation == "S") return TimeUnit::TIMEUNIT_SECOND;
    if (abbreviation == "M") return TimeUnit::TIMEUNIT_MINUTE;
    return abbreviation == "H" ? TimeUnit::TIMEUNIT_HOUR : TimeUnit::TIMEUNIT_DAY;
}

// The namespace is spelled out because the struct has a field named `Type`, which hides the
// template of that name.
void SlotConfig::describe(corvane::Type<SlotConfig>& type) {
    DESCRIBE_FIELDS(type, Enabled, Tier, AbsolutePosition, BaseCenterOffset, PositionOffset, Rotation, BuildingRotation,
                    Type);
}

void BuildingLevelConfig::describe(Type<BuildingLevelConfig>& type) {
    DESCRIBE_FIELDS(type, Level, MinimumPlayerLevel);
}

void BuildingPriceConfig::describe(Type<BuildingPriceConfig>& type) {
    DESCRIBE_FIELDS(type, Level, CrystalAmount, CoinAmount);
}

void BuildingTimeConfig::describe(Type<BuildingTimeConfig>& type) {
    DESCRIBE_FIELDS(type, Level, TimeUnitsAmount, TimeUnit);
}

void BuildingGrindConfig::describe(Type<BuildingGrindConfig>& type) {
    DESCRIBE_FIELDS(type, Level, AmountPerTime, TimeUnitsAmount, TimeUnit);
}

void BuildingCraftConfig::describe(Type<BuildingCraftConfig>& type) {
    DESCRIBE_FIELDS(type, Level, CraftingTimeDecreseFactorAmount);
}

void BuildingStorageConfig::describe(Type<BuildingStorageConfig>& type) {
    DESCRIBE_FIELDS(type, Level, GrindType, GrindStorageCapacity);
}

void ResourceAmountConfig::describe(Type<ResourceAmountConfig>& type) { DESCRIBE_FIELDS(type, GrindType, Amount); }

void BaseBuildingConfigArmoryBuildingParams::describe(Type<BaseBuildingConfigArmoryBuildingParams>& type) {
    DESCRIBE_FIELDS(type, Level, XPBoost, HPBoost, VisualTier);
}

void BaseBuildingConfigRobotWorkshopParams::describe(Type<BaseBuildingConfigRobotWorkshopParams>& type) {
    DESCRIBE_FIELDS(type, Level, DamageBoost, HPBoost, VisualTier);
}

void BaseBuildingConfigCoinDropBonusParams::describe(Type<BaseBuildingConfigCoinDropBonusParams>& type) {
    DESCRIBE_FIELDS(type, Level, CoinDropBonus);
}

void BuildingConfig::describe(corvane::Type<BuildingConfig>& type) {
    // The `AsArray` tables are not listed, as they are derived from the lists by `indexLevels`.
    DESCRIBE_FIELDS(type, Enabled, Name, Description, DisabilityAffectsIngameParameters, MaximumBuildLevel,
                    MaximumNumberOfInstances, DamageFrequencyForProbability, BuildingPrefabsPaths,
                    BuildingDestroyedPrefab, BuildingInProgressMaterial, SlotType, Type, GrindType, BuildLevels,
                    BuildPrices, BuildTimes, GrindLevels, CraftLevels, StorageLevels);
}

// Replaces the arrays with fresh copies of the rows, so a row pointer got earlier from
// `rowForNextLevel` must not be kept across this call.
void BuildingConfig::indexLevels() {
    BuildLevelsAsArray = byLevel(BuildLevels);
    BuildTimesAsArray = byLevel(BuildTimes);
    BuildPricesAsArray = byLevel(BuildPrices);
    GrindLevelsAsArray = byLevel(GrindLevels);
    StorageLevelsAsArray = byLevel(StorageLevels);
    CraftLevelsAsArray = byLevel(CraftLevels);
}

}  // namespace corvane
