/*
 * Keeps trophy progress in the profile and derives from it which skill rewards have been earned.
 * Progress is stored by trophy id, while the number of finished trophies per tier is a separate
 * tally that InitTrophiesAmount rebuilds from the catalogue. Reward lookups read that tally, so it
 * must be rebuilt before they can reflect new progress. The remaining accessors pass profile
 * fields through, many as references that callers write to directly.
 */
#include "state/hub/game_data_trophies.h"

#include "engine/scene/describe.h"
#include "rewards/trophies/corvane_trophies.h"
#include "skills/catalogue/skill.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/profile/player_data.h"

namespace corvane {

// The catalogue must be set before the tally or the rewards are used, as both dereference it.
void GameDataTrophies::describe(Type<GameDataTrophies>& type) { DESCRIBE_FIELDS(type, _corvaneTrophies); }

OrderedMap<std::string, SavedTrophyData>& GameDataTrophies::GetTrophiesData() { return profile().TrophiesData(); }

// Indexing creates the record when the id has none yet. Neither the tally nor the claim flag is
// updated here.
void GameDataTrophies::SetTrophyProgress(const Trophy& trophy, int valueProgressAmount) {
    GetTrophiesData()[trophy.Id].Progress = valueProgressAmount;
}

// Reads through a default record, so asking about an unknown id gives the default progress and
// adds nothing to the profile.
int GameDataTrophies::GetTrophyProgress(const Trophy& trophy) { return GetTrophiesData().valueOr(trophy.Id).Progress; }

void GameDataTrophies::ResetTrophyProgress(std::string_view trophyID) {
    // A trophy without a record needs no reset, and none is created for it. The claim flag is
    // cleared with the progress, or the trophy would stay claimable at 0.
    if (SavedTrophyData* record = GetTrophiesData().get(trophyID)) {
        record->Progress = 0;
        record->ReadyToClaim = false;
    }
}

void GameDataTrophies::InitTrophiesAmount() {
    // Without this, a second call would add to the old counts.
    FinishedTrophiesAmount.clear();
    for (const auto& [id, trophy] : _corvaneTrophies->TrophiesDictionary) {
        // Daily tasks add 0 even when finished. With two finished trophies and one finished daily
        // task in a tier, the tally is 2. Adding 0 also gives an entry to a tier where nothing is
        // finished.
        FinishedTrophiesAmount[trophy->Tier] += !trophy->isDailyTask && trophy->IsFinished() ? 1 : 0;
    }
    for (const auto& [id, record] : GetTrophiesData()) {
        // Such a record is only reported; it stays in the profile.
        if (!_corvaneTrophies->TrophiesDictionary.contains(id)) Debug::LogWarning("MISSING TROPY ID: " + id);
    }
}

AssetRef<Skill> GameDataTrophies::GetRewardUnlockedByTrophies(const AssetRef<TrophyTier>& tier) const {
    for (const CollectionsReward& reward : _corvaneTrophies->rewardsForCollection) {
        // The first match in catalogue order wins. With rewards at 5 and 10 trophies and a tally
        // of 10, the one listed first is returned while its skill is locked; once that is
        // unlocked, the other follows. A tier without a tally counts as 0.
        if (reward.tier == tier && FinishedTrophiesAmount.valueOr(tier) >= reward.amount && reward.skill->IsLocked())
            return reward.skill;
    }
    return {};
}

int GameDataTrophies::GetAmountOfTrophiesToUnlockedSkill(const AssetRef<Skill>& skill) const {
    // This is the full number the reward asks for, not how many are still missing.
    return _corvaneTrophies->GetRewardInformations(skill).amount;
}

std::vector<std::string>& GameDataTrophies::GetTrophiesNotificationsQueue() {
    return profile().TrophiesNotificationsQueue;
}

std::int64_t GameDataTrophies::GetLastTrophiesRedisRequestTimestamp() const {
    return profile().LastTrophiesRedisRequestTimestamp;
}

void GameDataTrophies::SetLastTrophiesRedisRequestTimestamp(std::int64_t value) {
    profile().LastTrophiesRedisRequestTimestamp = value;
}

int GameDataTrophies::GetTrophyOfferShownAmount() const { return profile().TrophyOfferShownAmount; }
void GameDataTrophies::SetTrophyOfferShownAmount(int value) { profile().TrophyOfferShownAmount = value; }
int GameDataTrophies::GetTrophy2OfferShownAmount() const { return profile().TrophyOffer2ShownAmount; }
void GameDataTrophies::SetTrophy2OfferShownAmount(int value) { profile().TrophyOffer2ShownAmount = value; }

// These references point into the live profile, so an assignment changes it at once but does not
// request a save; the caller has to do that.
bool& GameDataTrophies::AchievementRookieUnlocked() { return profile().AchievementRookie; }
bool& GameDataTrophies::AchievementHunterUnlocked() { return profile().AchievementHunter; }
bool& GameDataTrophies::AchievementRealCorvaneUnlocked() { return profile().AchievementRealCorvane; }
bool& GameDataTrophies::AchievementExplorerUnlocked() { return profile().AchievementExplorer; }
bool& GameDataTrophies::AchievementPragmaticUnlocked() { return profile().AchievementPragmatic; }
int& GameDataTrophies::TotalKillsBosses() { return profile().totalKillsBosses; }

bool& GameDataTrophies::JunglePlanetFinished() { return profile().JunglePlanetFinished; }
bool& GameDataTrophies::DesertPlanetFinished() { return profile().DesertPlanetFinished; }
bool& GameDataTrophies::ArcticPlanetFinished() { return profile().ArcticPlanetFinished; }

bool GameDataTrophies::AllTypeOfPlanetFinished() const {
    // Reads the fields directly, because the accessors above are not const and this method is.
    return profile().JunglePlanetFinished && profile().DesertPlanetFinished && profile().ArcticPlanetFinished;
}

bool& GameDataTrophies::WEAPON_PLAYER_DEFAULT_Unlocked() { return profile().WEAPON_PLAYER_DEFAULT_Unlocked; }
bool& GameDataTrophies::WEAPON_PLAYER_FLAMER_Unlocked() { return profile().WEAPON_PLAYER_FLAMER_Unlocked; }
bool& GameDataTrophies::WEAPON_PLAYER_SHOTGUN_Unlocked() { return profile().WEAPON_PLAYER_SHOTGUN_Unlocked; }
bool& GameDataTrophies::WEAPON_PLAYER_HAND_CANNON_Unlocked() { return profile().WEAPON_PLAYER_HAND_CANNON_Unlocked; }
bool& GameDataTrophies::WEAPON_PLAYER_MACHINE_GUN_Unlocked() { return profile().WEAPON_PLAYER_MACHINE_GUN_Unlocked; }
bool& GameDataTrophies::WEAPON_PLAYER_LASER_GUN_Unlocked() { return profile().WEAPON_PLAYER_LASER_GUN_Unlocked; }
bool& GameDataTrophies::WEAPON_PLAYER_TESLA_GUN_Unlocked() { return profile().WEAPON_PLAYER_TESLA_GUN_Unlocked; }
bool& GameDataTrophies::WEAPON_PLAYER_PLASMA_EMITTER_Unlocked() {
    return profile().WEAPON_PLAYER_PLASMA_EMITTER_Unlocked;
}
bool& GameDataTrophies::WEAPON_PLAYER_RAY_GUN_Unlocked() { return profile().WEAPON_PLAYER_RAY_GUN_Unlocked; }
bool& GameDataTrophies::WEAPON_PLAYER_PULSE_CARBINE_Unlocked() {
    return profile().WEAPON_PLAYER_PULSE_CARBINE_Unlocked;
}
bool& GameDataTrophies::WEAPON_PLAYER_ENERGY_SHOTGUN_Unlocked() {
    return profile().WEAPON_PLAYER_ENERGY_SHOTGUN_Unlocked;
}

// Not const, since it goes through the reference accessors. The list is written out by hand: a new
// weapon flag counts only once it is added here.
bool GameDataTrophies::AllTypeOfWeaponsUnlocked() {
    return WEAPON_PLAYER_DEFAULT_Unlocked() && WEAPON_PLAYER_FLAMER_Unlocked() && WEAPON_PLAYER_SHOTGUN_Unlocked() &&
           WEAPON_PLAYER_HAND_CANNON_Unlocked() && WEAPON_PLAYER_MACHINE_GUN_Unlocked() &&
           WEAPON_PLAYER_LASER_GUN_Unlocked() && WEAPON_PLAYER_TESLA_GUN_Unlocked() &&
           WEAPON_PLAYER_PLASMA_EMITTER_Unlocked() && WEAPON_PLAYER_RAY_GUN_Unlocked() &&
           WEAPON_PLAYER_PULSE_CARBINE_Unlocked() && WEAPON_PLAYER_ENERGY_SHOTGUN_Unlocked();
}

}  // namespace corvane
