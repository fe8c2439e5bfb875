/*
 * Prepares the base's tables at creation and schedules a notification when the player reaches the
 * unlocking level. Remote values go in first, then the enabled buildings are indexed by type for
 * lookup. Other code reads the result through the shared instance.
 */
#include "base/model/base_building_config.h"

#include "engine/render/material.h"
#include "engine/scene/describe.h"
#include "shell/localization/localizer.h"
#include "shell/notifications/push_notifications_manager.h"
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
    // An object that fails to claim the instance neither reads the configuration nor subscribes.
    if (!claimInstance()) return;
    ReadRemoteConfiguration();
    // Must follow the remote reading, because it indexes the levels as they stand, including those
    // added remotely.
    CacheBuildingConfigs();
    GameData::Instance()->PlayerLevelChanged.add(this, &BaseBuildingConfig::announceUnlock);
}

void BaseBuildingConfig::CacheBuildingConfigs() {
    for (BuildingConfig& building : BuildingsConfiguration) {
        // Skipping these first lets a disabled entry share its type with an enabled one without an
        // error.
        if (!building.Enabled) continue;
        building.indexLevels();
        if (!BuildingsConfigurationDictionary.insert(building.Type, building)) {
            Debug::LogErrorFormat("The base has two enabled entries for {0}", building.Type);
        }
    }
}

void BaseBuildingConfig::announceUnlock() const {
    // Equality, not "at least", keeps later level-ups from scheduling it again: with 7, level 8
    // does nothing.
    if (GameData::Instance()->getPlayerLevel() != BaseBuildingUnlockLevel) return;
    PushNotificationsManager::Instance()->ScheduleLocalNotification(
        LocalPushNotificationIds::NOTIFY_BASE_UNLOCKED, std::chrono::days(1), PushNotificationsManager::kTitle,
        Localizer::text("MESSAGE_27"));
}

}  // namespace corvane
