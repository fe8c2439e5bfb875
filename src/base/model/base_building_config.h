#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/model/building_config.h"
#include "engine/core/ordered_map.h"
#include "state/persistent.h"

namespace corvane {

/// The layout and the tables of the space base. Remote configuration is laid over them once, at creation, so the object
/// belongs in scenes that come after the download.
class BaseBuildingConfig : public Persistent<BaseBuildingConfig> {
public:
    static void describe(Type<BaseBuildingConfig>& type);

    /// The building whose remote name is part of `name`, or none.
    static BaseBuildingType GetRemoteNameBuildingType(std::string_view name);

    std::string StandardSlotPrefabPath;
    Vec3 BaseCenter{50, 0, 75};
    Vec3 BasePlayerSpawnPoint{40, 0, 40};
    AssetRef<Material> BaseInMenuOverrideMaterial;
    Vec3 BaseInMenuSlotsPositionOffset;
    /// What the base holds without a storage building.
    std::vector<ResourceAmountConfig> MaximumResourceCapacity;
    /// A player level.
    int BaseBuildingUnlockLevel = 7;
    /// Where the first visit builds.
    int TutorialStandardSlotId = -1;
    int TutorialSecondStandardSlotId = -1;
    /// A slot's id is its index. The slots in use come first.
    std::vector<SlotConfig> SlotsConfiguration;
    std::vector<BuildingConfig> BuildingsConfiguration;
    /// The enabled buildings.
    OrderedMap<BaseBuildingType, BuildingConfig> BuildingsConfigurationDictionary;
    std::vector<BaseBuildingConfigArmoryBuildingParams> ArmoryIngameParams;
    std::vector<BaseBuildingConfigRobotWorkshopParams> RobotWorkshopIngameParams;
    std::vector<BaseBuildingConfigCoinDropBonusParams> CoinDropBonusIngameParams;

private:
    void onCreate() override;
    void CacheBuildingConfigs();
    void announceUnlock() const;

    void ReadRemoteConfiguration();
    void ReadBuildLevelForRemoteBuildingAttribute(const std::string& name);
    void ReadBuildCostForRemoteBuildingAttribute(const std::string& name, float multiplier);
    void ReadBuildTimeForRemoteBuildingAttribute(const std::string& name, float multiplier);
    void ReadArmoryIngameParamsFromRemote();
    void ReadRobotIngameParamsFromRemote();
    void ReadCoinMintIngameParamsFromRemote();
    void ReadStorageGrindAndCraftingLevels();

    std::vector<BuildingConfig*> buildingsOfType(BaseBuildingType buildingType);
    /// Whether a remote list of bonuses has one entry for each level of the building.
    bool fitsLevelsOf(BaseBuildingType buildingType, std::size_t entries);
};

}  // namespace corvane
