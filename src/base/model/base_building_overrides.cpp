// The part of `BaseBuildingConfig` that lays remote configuration over the designer's tables.

#include <algorithm>
#include <array>

#include "base/model/base_building_config.h"
#include "engine/core/text.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/debug.h"

namespace corvane {
namespace {

using enum BaseBuildingType;

constexpr std::string_view kResource = "BaseBuilding";
constexpr int kDefaultUnlockLevel = 7;
constexpr int kVisualTierOfAddedLevels = 3;
/// A building has six levels; remote configuration may add more, but not so many that the tables fill the memory.
constexpr int kMostBuildLevels = 100;
/// A remote list of prices, times or bonuses that is shorter counts as absent.
constexpr std::size_t kShortestList = 2;

constexpr std::pair<std::string_view, BaseBuildingType> kRemoteNames[] = {
    {"ArmorWorkshop", BUILDING_STANDARD_A}, {"CrystalsGenerator", BUILDING_STANDARD_B},
    {"CoinsMint", BUILDING_STANDARD_C},     {"ResearchLab", BUILDING_STANDARD_D},
    {"RobotWorkshop", BUILDING_STANDARD_E}, {"CrystalsStorage", BUILDING_STANDARD_F},
    {"CrateBuilder", BUILDING_STANDARD_G},
};

/// Without the attribute, a list of one empty element: too short for the prices, times and bonuses, but a one-level
/// building's tables are rewritten with it.
template <class T>
std::vector<T> remoteList(std::string_view attribute) {
    return RemoteConfigManager::GetResourceAttributeArray<T>(kResource, attribute, {T{}});
}

/// A list of prices, sizes or factors, which refuses a negative one: a price below 0 would pay for a build, and a
/// factor below 0 would turn a bonus or a time around. Without the attribute, the list is one 0.
template <class T>
std::vector<T> remoteAmounts(std::string_view attribute) {
    return RemoteConfigManager::GetNonNegativeResourceAttributeArray<T>(kResource, attribute, {T{0}});
}

float remoteFactor(std::string_view attribute) {
    return RemoteConfigManager::GetNonNegativeResourceAttribute(kResource, attribute, 1.0f);
}

void logMalformed(std::string_view element) {
    Debug::LogErrorFormat("The remote base configuration has the malformed element '{0}'", element);
}

/// Appends copies of `row`, numbered on from the last level, until there are `count` rows.
template <class Row>
void extend(std::vector<Row>& rows, std::size_t count, Row row = {}) {
    while (rows.size() < count) {
        row.Level = rows.empty() ? 1 : rows.back().Level + 1;
        rows.push_back(row);
    }
}

/// Gives each row the element of its level, unless the remote list is too short for the table.
template <class Row, class Element, class Apply>
void overrideByLevel(std::vector<Row>& rows, const std::vector<Element>& elements, Apply apply) {
    if (elements.size() < std::max(kShortestList, rows.size())) return;
    extend(rows, elements.size());
    for (Row& row : rows) {
        if (row.Level >= 1 && row.Level <= std::ssize(elements)) apply(row, elements[row.Level - 1]);
    }
}

/// Rewrites the rows in order, if the remote list has exactly one element for each level of the building.
template <class Row, class Element, class Apply>
void rewriteLevels(const BuildingConfig& building, std::vector<Row>& rows, const std::vector<Element>& elements,
                   Apply apply) {
    if (!building.Enabled || std::ssize(elements) != building.MaximumBuildLevel) return;
    extend(rows, elements.size(), rows.empty() ? Row{} : rows.back());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        rows[i].Level = static_cast<int>(i) + 1;
        apply(rows[i], elements[i]);
    }
}

/// Each element is a row's own bonus and its health bonus, joined by "_".
template <class Row>
void overrideBonuses(std::vector<Row>& rows, const std::vector<std::string>& elements, float Row::* ownBonus) {
    extend(rows, elements.size(), {.VisualTier = kVisualTierOfAddedLevels});
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const std::vector<std::string> parts = split(elements[i], '_');
        const std::optional<float> own = parseFloat(parts[0]);
        const std::optional<float> health = parts.size() < 2 ? std::nullopt : parseFloat(parts[1]);
        if (own && health && *own >= 0 && *health >= 0) {
            rows[i].*ownBonus = *own;
            rows[i].HPBoost = *health;
        } else {
            logMalformed(elements[i]);
        }
    }
}

/// From "30_M". An amount of 0 keeps the designer's time.
void setBuildTime(BuildingTimeConfig& row, const std::string& element, float multiplier) {
    const std::vector<std::string> parts = split(element, '_');
    const std::optional<int> amount = parts.size() == 2 ? parseInt(parts[0]) : std::nullopt;
    if (!amount) return logMalformed(element);
    if (*amount <= 0) return;
    row.TimeUnitsAmount = roundToInt(*amount * multiplier);
    row.TimeUnit = StringAbrevToTimeUnit(parts[1]);
}

/// From "10_1_H", which is ten crystals an hour.
void setProduction(BuildingGrindConfig& row, const std::string& element) {
    const std::vector<std::string> parts = split(element, '_');
    const std::optional<float> amount = parseFloat(parts[0]);
    const std::optional<int> period = parts.size() < 3 ? std::nullopt : parseInt(parts[1]);
    if (!amount || !period || *amount < 0 || *period < 0) return logMalformed(element);
    row = {row.Level, *amount, *period, StringAbrevToTimeUnit(parts[2])};
}

}  // namespace

BaseBuildingType BaseBuildingConfig::GetRemoteNameBuildingType(std::string_view name) {
    for (const auto& [remoteName, buildingType] : kRemoteNames) {
        if (contains(name, remoteName)) return buildingType;
    }
    return BUILDING_NONE;
}

std::vector<BuildingConfig*> BaseBuildingConfig::buildingsOfType(BaseBuildingType buildingType) {
    std::vector<BuildingConfig*> buildings;
    for (BuildingConfig& building : BuildingsConfiguration) {
        if (building.Type == buildingType) buildings.push_back(&building);
    }
    return buildings;
}

bool BaseBuildingConfig::fitsLevelsOf(BaseBuildingType buildingType, std::size_t entries) {
    return entries >= kShortestList && std::ranges::count(buildingsOfType(buildingType), static_cast<int>(entries),
                                                          &BuildingConfig::MaximumBuildLevel) > 0;
}

void BaseBuildingConfig::ReadRemoteConfiguration() {
    BaseBuildingUnlockLevel =
        RemoteConfigManager::GetResourceAttribute(kResource, "BaseBuildingUnlockLevel", kDefaultUnlockLevel);
    const float costMultiplier = remoteFactor("BuildCost_Multiplier");
    const float timeMultiplier = remoteFactor("BuildTime_Multiplier");

    for (const auto& [name, buildingType] : kRemoteNames) {
        // The research lab has no remote tables.
        if (buildingType == BUILDING_STANDARD_D) continue;
        ReadBuildLevelForRemoteBuildingAttribute("BuildLevel_" + std::string(name));
        ReadBuildCostForRemoteBuildingAttribute("BuildCost_" + std::string(name), costMultiplier);
        ReadBuildTimeForRemoteBuildingAttribute("BuildTime_" + std::string(name), timeMultiplier);
    }
    ReadArmoryIngameParamsFromRemote();
    ReadRobotIngameParamsFromRemote();
    ReadCoinMintIngameParamsFromRemote();
    ReadStorageGrindAndCraftingLevels();
}

void BaseBuildingConfig::ReadBuildLevelForRemoteBuildingAttribute(const std::string& name) {
    const int maximum = RemoteConfigManager::GetResourceAttributeWithin(kResource, name, -1, 1, kMostBuildLevels);
    if (maximum < 1) return;
    for (BuildingConfig* building : buildingsOfType(GetRemoteNameBuildingType(name))) {
        const int added = std::max(maximum - std::exchange(building->MaximumBuildLevel, maximum), 0);
        extend(building->BuildLevels, building->BuildLevels.size() + added, {.MinimumPlayerLevel = 1});
    }
}

void BaseBuildingConfig::ReadBuildCostForRemoteBuildingAttribute(const std::string& name, float multiplier) {
    for (BuildingConfig* building : buildingsOfType(GetRemoteNameBuildingType(name))) {
        overrideByLevel(building->BuildPrices, remoteAmounts<int>(name), [&](BuildingPriceConfig& row, int crystals) {
            row.CrystalAmount = roundToInt(crystals * multiplier);
        });
    }
}

void BaseBuildingConfig::ReadBuildTimeForRemoteBuildingAttribute(const std::string& name, float multiplier) {
    for (BuildingConfig* building : buildingsOfType(GetRemoteNameBuildingType(name))) {
        overrideByLevel(building->BuildTimes, remoteList<std::string>(name),
                        [&](BuildingTimeConfig& row, const std::string& time) { setBuildTime(row, time, multiplier); });
    }
}

void BaseBuildingConfig::ReadArmoryIngameParamsFromRemote() {
    const auto elements = remoteList<std::string>("ArmoryIngameParams");
    if (!fitsLevelsOf(BUILDING_STANDARD_A, elements.size())) return;
    overrideBonuses(ArmoryIngameParams, elements, &BaseBuildingConfigArmoryBuildingParams::XPBoost);
}

void BaseBuildingConfig::ReadRobotIngameParamsFromRemote() {
    const auto elements = remoteList<std::string>("RobotWorkshopIngameParams");
    if (!fitsLevelsOf(BUILDING_STANDARD_E, elements.size())) return;
    overrideBonuses(RobotWorkshopIngameParams, elements, &BaseBuildingConfigRobotWorkshopParams::DamageBoost);
}

void BaseBuildingConfig::ReadCoinMintIngameParamsFromRemote() {
    const auto bonuses = remoteAmounts<float>("CoinDropBonusIngameParams");
    if (!fitsLevelsOf(BUILDING_STANDARD_C, bonuses.size())) return;
    extend(CoinDropBonusIngameParams, bonuses.size());
    for (std::size_t i = 0; i < bonuses.size(); ++i) CoinDropBonusIngameParams[i].CoinDropBonus = bonuses[i];
}

void BaseBuildingConfig::ReadStorageGrindAndCraftingLevels() {
    for (BuildingConfig* generator : buildingsOfType(BUILDING_STANDARD_B)) {
        rewriteLevels(*generator, generator->GrindLevels, remoteList<std::string>("CrystalsGeneratorGrindLevels"),
                      setProduction);
    }
    for (BuildingConfig* builder : buildingsOfType(BUILDING_STANDARD_G)) {
        rewriteLevels(*builder, builder->CraftLevels, remoteAmounts<float>("CrateBuilderCraftLevels"),
                      [](BuildingCraftConfig& row, float factor) { row.CraftingTimeDecreseFactorAmount = factor; });
    }
    for (BuildingConfig* storage : buildingsOfType(BUILDING_STANDARD_F)) {
        rewriteLevels(*storage, storage->StorageLevels, remoteAmounts<int>("CrystalsStorageLevels"),
                      [](BuildingStorageConfig& row, int capacity) {
                          row = {row.Level, BuildingResourceType::RESOURCE_CRYSTAL, capacity};
                      });
    }
}

}  // namespace corvane
