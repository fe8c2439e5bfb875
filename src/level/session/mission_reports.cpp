#include "level/session/mission_reports.h"

#include <array>

#include "shell/analytics/analytics_manager.h"
#include "shell/attribution/attribution_integration.h"
#include "shell/social/achievement_ids.h"
#include "shell/social/social_manager.h"
#include "skills/weapons/weapon_config.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

// These missions send an event of their own besides the general career event.
constexpr std::array kMilestoneMissions{5, 10, 25, 50, 100, 200};
constexpr int kBossesOfRookie = 1;
constexpr int kBossesOfHunter = 3;

// `profileFlag` refers to the flag inside the profile, so the assignment changes the profile
// itself. It is set even when there is no social manager, and the callers below test it before
// they come here again.
void unlock(bool& profileFlag, std::string_view achievementId) {
    profileFlag = true;
    if (const Ref<SocialManager> social = SocialManager::Instance()) social->UnlockAchievement(achievementId);
}

// A planet other than these three sets no flag, but the check and the save still run.
void recordPlanet(GameData& hub) {
    const PlanetIds planet = hub.getSessionPlanet();
    if (planet == PlanetIds::PLANET_JUNGLE) hub.JunglePlanetFinished() = true;
    if (planet == PlanetIds::PLANET_DESERT) hub.DesertPlanetFinished() = true;
    if (planet == PlanetIds::PLANET_ICE) hub.ArcticPlanetFinished() = true;
    if (hub.AllTypeOfPlanetFinished()) unlock(hub.AchievementExplorerUnlocked(), AchievementIds::kExplorer);
    hub.savePlayerData();
}

void recordWeapon(GameData& hub) {
    struct WeaponFlag {
        WeaponIds weapon;
        bool& (GameData::*flag)();
    };
    // Pairs each weapon with the accessor of its profile flag. A weapon that is not listed here
    // leaves no mark towards the achievement.
    static constexpr WeaponFlag kFlags[] = {
        {WeaponIds::WEAPON_PLAYER_DEFAULT, &GameData::WEAPON_PLAYER_DEFAULT_Unlocked},
        {WeaponIds::WEAPON_PLAYER_FLAMER, &GameData::WEAPON_PLAYER_FLAMER_Unlocked},
        {WeaponIds::WEAPON_PLAYER_SHOTGUN, &GameData::WEAPON_PLAYER_SHOTGUN_Unlocked},
        {WeaponIds::WEAPON_PLAYER_HAND_CANNON, &GameData::WEAPON_PLAYER_HAND_CANNON_Unlocked},
        {WeaponIds::WEAPON_PLAYER_MACHINE_GUN, &GameData::WEAPON_PLAYER_MACHINE_GUN_Unlocked},
        {WeaponIds::WEAPON_PLAYER_LASER_GUN, &GameData::WEAPON_PLAYER_LASER_GUN_Unlocked},
        {WeaponIds::WEAPON_PLAYER_TESLA_GUN, &GameData::WEAPON_PLAYER_TESLA_GUN_Unlocked},
        {WeaponIds::WEAPON_PLAYER_PLASMA_EMITTER, &GameData::WEAPON_PLAYER_PLASMA_EMITTER_Unlocked},
        {WeaponIds::WEAPON_PLAYER_RAY_GUN, &GameData::WEAPON_PLAYER_RAY_GUN_Unlocked},
        {WeaponIds::WEAPON_PLAYER_PULSE_CARBINE, &GameData::WEAPON_PLAYER_PULSE_CARBINE_Unlocked},
        {WeaponIds::WEAPON_PLAYER_ENERGY_SHOTGUN, &GameData::WEAPON_PLAYER_ENERGY_SHOTGUN_Unlocked},
    };
    const WeaponSpecs* equipped = hub.getActiveWeapon();
    // Calling the member pointer yields a reference to the flag, so the assignment lands in the
    // profile. With no weapon equipped no flag changes.
    for (const auto& [weapon, flag] : kFlags) {
        if (equipped && equipped->id == weapon) (hub.*flag)() = true;
    }
    if (hub.AllTypeOfWeaponsUnlocked()) unlock(hub.AchievementPragmaticUnlocked(), AchievementIds::kPragmatic);
    hub.savePlayerData();
}

}  // namespace

void reportMissionStart() {
    const Ref<GameData> hub = GameData::Instance();
    AnalyticsEventBuilder payload;
    // The session level goes out one higher than it is held, so level 0 is reported as planet 1.
    payload.AddParam("playerLevel", hub->getPlayerLevel())
        .AddParam("playerClass", static_cast<EPlayerClassType>(hub->GetCorvaneClassEquipped()))
        .AddParam("planet", hub->getSessionLevel() + 1)
        .AddParam("missionId", hub->getTotalMissionNo());
    AnalyticsManager::SendEvent("mission_start", payload);
    AnalyticsManager::UpdateUserProperties();
}

// Mission 25 sends both `planet_25` and `gameplay_career` with the planet 25, while mission 26
// sends only the second.
void reportCareerProgress(int missionNumber) {
    if (Utils::isInArray(missionNumber, kMilestoneMissions)) {
        AttributionIntegration::TrackEvent(formatText("planet_{0}", missionNumber));
    }
    AttributionIntegration::TrackEvent("gameplay_career", {{"planet", toText(missionNumber)}});
}

void recordBossForAchievements() {
    const Ref<GameData> hub = GameData::Instance();
    // The stored count is raised first, so `bosses` includes the one just beaten. The thresholds
    // are compared for equality: the first boss can unlock rookie and the third hunter, and other
    // counts unlock nothing.
    const int bosses = ++hub->TotalKillsBosses();
    if (bosses == kBossesOfRookie && !hub->AchievementRookieUnlocked()) {
        unlock(hub->AchievementRookieUnlocked(), AchievementIds::kRookie);
    } else if (bosses == kBossesOfHunter && !hub->AchievementHunterUnlocked()) {
        unlock(hub->AchievementHunterUnlocked(), AchievementIds::kHunter);
    }
}

// Once an achievement is unlocked its recording stops, and with it the save that the recording
// does. The two are independent, so one mission can complete both.
void recordMissionForAchievements() {
    GameData& hub = *GameData::Instance();
    if (!hub.AchievementExplorerUnlocked()) recordPlanet(hub);
    if (!hub.AchievementPragmaticUnlocked()) recordWeapon(hub);
}

}  // namespace corvane
