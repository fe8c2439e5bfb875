#pragma once

#include "engine/core/ordered_map.h"
#include "rewards/trophies/saved_trophy_data.h"
#include "state/hub/accessor_family.h"

namespace corvane {

class CorvaneTrophies;
class Skill;
class Trophy;
class TrophyTier;

/// The saved side of trophies, and the flags behind the store's achievements. The rules are `TrophiesManager`'s.
class GameDataTrophies : public AccessorFamily<GameDataTrophies> {
public:
    static void describe(Type<GameDataTrophies>& type);

    const AssetRef<CorvaneTrophies>& getTrophies() const { return _corvaneTrophies; }
    /// By trophy id.
    OrderedMap<std::string, SavedTrophyData>& GetTrophiesData();

    /// Stores the value as it is, and completes nothing.
    void SetTrophyProgress(const Trophy& trophy, int valueProgressAmount);
    int GetTrophyProgress(const Trophy& trophy);
    void ResetTrophyProgress(std::string_view trophyID);

    /// Recounts `FinishedTrophiesAmount`.
    void InitTrophiesAmount();
    /// The first skill that the tier's finished trophies have earned and that is still locked, if any.
    AssetRef<Skill> GetRewardUnlockedByTrophies(const AssetRef<TrophyTier>& tier) const;
    /// 0 for a skill that trophies do not unlock.
    int GetAmountOfTrophiesToUnlockedSkill(const AssetRef<Skill>& skill) const;

    /// The ids of completed trophies that wait for their toast, oldest first.
    std::vector<std::string>& GetTrophiesNotificationsQueue();
    std::int64_t GetLastTrophiesRedisRequestTimestamp() const;
    void SetLastTrophiesRedisRequestTimestamp(std::int64_t value);
    int GetTrophyOfferShownAmount() const;
    void SetTrophyOfferShownAmount(int value);
    int GetTrophy2OfferShownAmount() const;
    void SetTrophy2OfferShownAmount(int value);

    bool& AchievementRookieUnlocked();
    bool& AchievementHunterUnlocked();
    bool& AchievementRealCorvaneUnlocked();
    bool& AchievementExplorerUnlocked();
    bool& AchievementPragmaticUnlocked();
    int& TotalKillsBosses();

    /// Whether a mission has ended on that kind of planet.
    bool& JunglePlanetFinished();
    bool& DesertPlanetFinished();
    bool& ArcticPlanetFinished();
    bool AllTypeOfPlanetFinished() const;

    /// Whether a mission has ended with that weapon equipped.
    bool& WEAPON_PLAYER_DEFAULT_Unlocked();
    bool& WEAPON_PLAYER_FLAMER_Unlocked();
    bool& WEAPON_PLAYER_SHOTGUN_Unlocked();
    bool& WEAPON_PLAYER_HAND_CANNON_Unlocked();
    bool& WEAPON_PLAYER_MACHINE_GUN_Unlocked();
    bool& WEAPON_PLAYER_LASER_GUN_Unlocked();
    bool& WEAPON_PLAYER_TESLA_GUN_Unlocked();
    bool& WEAPON_PLAYER_PLASMA_EMITTER_Unlocked();
    bool& WEAPON_PLAYER_RAY_GUN_Unlocked();
    bool& WEAPON_PLAYER_PULSE_CARBINE_Unlocked();
    bool& WEAPON_PLAYER_ENERGY_SHOTGUN_Unlocked();
    bool AllTypeOfWeaponsUnlocked();

    /// The claimed trophies of each tier, without those of tasks. Not saved.
    OrderedMap<AssetRef<TrophyTier>, int> FinishedTrophiesAmount;

private:
    AssetRef<CorvaneTrophies> _corvaneTrophies;
};

}  // namespace corvane
