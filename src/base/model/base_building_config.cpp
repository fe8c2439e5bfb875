#include "base/model/base_building_config.h"

#include "engine/render/material.h"
#include "engine/scene/describe.h"
#include "state/debug.h"
#include "state/game_data.h"

namespace corvane {

void BaseBuildingConfig::describe(Type<BaseBuildingConfig>& type) {
    DESCRIBE_FIELDS(type, StandardSlotPrefabPath, BaseCenter, BasePlayerSpawnPoint, BaseInMenuOverrideMaterial,
                    BaseInMenuSlotsPositionOffset, MaximumResourceCapacity, BaseBuildingUnlockLevel,
                    TutorialStandardSlotId, TutorialSecondStandardSlotId, SlotsConfiguration, BuildingsConfiguration,
                    ArmoryIngameParams, RobotWorkshopIngameParams, CoinDropBonusIngameParams);
}

void BaseBuildingConfig::onCreate() {
    if (!claimInstance()) return;
    ReadRemoteConfiguration();
    CacheBuildingConfigs();
    GameData::Instance()->PlayerLevelChanged.add(this, &BaseBuildingConfig::announceUnlock);
}

void BaseBuildingConfig::CacheBuildingConfigs() {
    for (BuildingConfig& building : BuildingsConfiguration) {
        if (!building.Enabled) continue;
        building.indexLevels();
        if (!BuildingsConfigurationDictionary.insert(building.Type, building)) {
            Debug::LogErrorFormat("The base has two enabled entries for {0}", building.Type);
        }
    }
}

void BaseBuildingConfig::announceUnlock() const {
    if (GameData::Instance()->getPlayerLevel() != BaseBuildingUnlockLevel) return;
    // TODO(shell): PushNotificationsManager::ScheduleLocalNotification(NOTIFY_BASE_UNLOCKED, one day, "Space Corvane",
    // Localizer::text("MESSAGE_27")).
}

}  // namespace corvane
