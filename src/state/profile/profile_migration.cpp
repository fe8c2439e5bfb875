/*
 * Brings the hub's profile up to the current save version and repairs values that the game cannot
 * work with. migrateSaveData builds a Migration, which reads the profile's version once and then
 * runs its steps in a fixed order. A step with a version test compares against that first version,
 * so an old profile passes through several in one go, while the steps without a test run at every
 * migration. They all change the one profile held by GameData, and later steps build on what
 * earlier ones left there.
 */
#include "engine/data/settings.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "skills/catalogue/corvane_skills.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/profile/leaderboard_layout.h"
#include "state/profile/player_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

constexpr float kDefaultVolume = 0.85f;
/// The tutorial leads to this level, and the levels on the way have no rewards.
constexpr int kLastUnrewardedLevel = 3;
/// After so long an absence the player may be in another time zone.
constexpr std::int64_t kClockRecheckSeconds = 2 * kSecondsPerDay;
/// Far beyond what play reaches, and low enough to count up to and add to.
constexpr int kHighestCredibleLevel = 100'000;
constexpr std::string_view kPendingNotificationsKey = "ANDROIDNOTS";

/// Up to this version, items were not owned but unlocked by the player's level.
constexpr int kLastVersionWithLevelUnlocks = 7;
// An item is granted when the level is at least its number. Level 5 gets the seven items at 0, and
// also CHARGE at 2, SHOTGUN at 4 and LOW_HEALTH_DAMAGE_INCREASE at 5.
constexpr std::pair<std::string_view, int> kOldUnlockLevels[] = {{"DAMAGE_ABSORBTION", 12},
                                                                 {"DECREASE_ITEMS_COOLDOWN_STANDARD", 0},
                                                                 {"FASTER_MOVEMENT_STANDARD", 0},
                                                                 {"FASTER_OBJECTIVE_COMPLETION", 8},
                                                                 {"HEALTH_REGENERATION", 14},
                                                                 {"PLAYER_CLASS_SKILL_STANDARD", 0},
                                                                 {"LIFE_LEECH", 13},
                                                                 {"LOW_HEALTH_DAMAGE_INCREASE", 5},
                                                                 {"MELEE_DAMAGE_RETURN", 9},
                                                                 {"ASSAULT_RIFLE", 0},
                                                                 {"FLAMETHROWER", 13},
                                                                 {"HAND_CANNON", 12},
                                                                 {"LASER_GUN", 16},
                                                                 {"MACHINE_GUN", 17},
                                                                 {"SHOTGUN", 4},
                                                                 {"TESLA_GUN", 6},
                                                                 {"PLASMA_EMITTER", 30},
                                                                 {"RAY_GUN", 35},
                                                                 {"PULSE_CARBINE", 25},
                                                                 {"ENERGY_SHOTGUN", 20},
                                                                 {"CHARGE", 2},
                                                                 {"GRENADE", 0},
                                                                 {"HEALTH_PACK", 0},
                                                                 {"MINEFIELD", 10},
                                                                 {"ORBITAL_STRIKE", 15},
                                                                 {"TURRET", 0},
                                                                 {"FREEZING_GRENADE", 12},
                                                                 {"ENERGY_TURRET", 20},
                                                                 {"STIMPACK", 25},
                                                                 {"ROBOT_DECOY", 40},
                                                                 {"ASSISTANT_DRONE", 30},
                                                                 {"HOMING_NEEDLE", 45}};

/// The skills from before there were classes, and what the standard class has in their place.
constexpr std::pair<std::string_view, std::string_view> kClassSkillReplacements[] = {
    {"DECREASE_ITEMS_COOLDOWN", "DECREASE_ITEMS_COOLDOWN_STANDARD"},
    {"FASTER_MOVEMENT", "FASTER_MOVEMENT_STANDARD"},
    {"INCREASED_HEALTH", "PLAYER_CLASS_SKILL_STANDARD"}};

/// None when the device's clock is a day or more off, which no time zone explains.
std::optional<std::int64_t> measurePlayerTimeDiff() {
    // If the local clock reads two hours more than the system timestamp, the result is -7200. A
    // difference of exactly one day already counts as none.
    const std::int64_t difference = Utils::getSystemTimestamp() - Utils::getLocalTimestamp();
    return std::abs(difference) < kSecondsPerDay ? std::optional(difference) : std::nullopt;
}

template <class Enum>
void resetIfUnknown(Enum& value, Enum fallback) {
    // A value read from a profile may match no enumerator, so it is looked up among the known
    // ones. A known value stays as it is.
    if (!Utils::isInArray(value, enumValues<Enum>())) value = fallback;
}

/// Leads the hub's profile through every change that the format has had since the profile's version.
class Migration {
public:
    // A tested step applies when the starting version is at or below its number. Version 9 gets
    // the campaign reset, the daily rewards reset, the classes and the cleared settings, besides
    // the untested steps; version 0 goes through every step.
    void run() {
        if (version <= 0) setFirstValues();
        if (version <= 1) startStatistics();
        if (version <= 2) startLevelsAndLiveEvents();
        if (version <= 3) player.MsxVolume = player.SfxVolume = kDefaultVolume;
        if (version <= 5) startTournamentsAndSavedOffer();
        // Comes after the steps that set first values and before the level unlocks, which compare
        // the level with their requirements and so need it in range.
        repairImpossibleValues();
        if (version <= kLastVersionWithLevelUnlocks) {
            dropRepeatedPurchases();
            migrateOldItemsUnlockedByLevel();
        }
        if (version <= 9) resetCampaign();
        if (version <= 10) resetDailyRewards();
        player.levelRewardGiven = std::max(player.levelRewardGiven, kLastUnrewardedLevel);
        // Has to run before recoverBoughtCardsCount, which reads a trophy's progress and so needs
        // the trophy data to exist.
        completeTrophies();
        if (player.tutorialDailyRewardsCompleted) player.tutorialDeriziEscapedCompleted = true;
        if (version <= 8) recoverBoughtCardsCount();
        if (version <= 11) introduceClasses();
        keepEachGrantedPurchaseOnce();
        noteLogin();
        if (version <= 12) forgetOldBinaryData();
        // Written last, so if a step throws, the profile still carries its old version and another
        // migration would start from the same steps.
        player.saveDataVersion = GameData::SAVE_VERSION;
    }

private:
    // Covers part of the profile only. The level, the volumes and the statistics get their first
    // values in later steps, which version 0 passes through as well.
    void setFirstValues() {
        player.activeWeapon = WeaponIds::WEAPON_PLAYER_DEFAULT;
        player.playerName.clear();
        player.killCounts.clear();
        player.tokens.clear();
        player.skills.clear();
        player.freeChests.assign(PlayerData::NUMBER_OF_FREE_CHESTS, {});
        player.baseBuilderData = {};
        player.soundEnabled = player.musicEnabled = true;
        player.controlsType = ControlsType::CONTROLS_STICK_ATTACK_BUTTON;
        player.difficultyData = {};
        player.lastCinematicSector = 1;
        player.shopAvailableTokens.clear();
        player.allowedNotifications = player.FirstTimeLaunchAnalyticsSent = false;
        player.crystals = player.sessionCount = 0;
        player.verifiedPurchasesIds.clear();
        player.verifiedPurchasesDollarPrices.clear();
        player.restoredPurchasesIds.clear();
        player.seenSpecialOfferIds.clear();
        player.boughtSkillsIds.clear();
    }

    void startStatistics() {
        player.profileCreationTimestamp = Utils::getSystemTimestamp();
        player.collectedStars.clear();
        player.totalNumberOfPurchasedIAPS = player.lastKVELValidAccountId = 0;
        player.lastIAPTimestamp = 0;
        player.totalUSDSpent = 0;
    }

    void startLevelsAndLiveEvents() {
        // Whatever level was stored is dropped, so a profile of version 2 or below reaches the
        // level unlocks at level 1 and gets just the items whose requirement is 0.
        player.level = 1;
        player.guarantedCompletedSectorHint = -1;
        player.liveEventNotificationTimestamp = 0;
        player.liveEventEndTimestamp = -1;
        player.liveEventPlayedCount = 0;
    }

    void startTournamentsAndSavedOffer() {
        player.lastTournamentEndTimestamp = -1;
        player.currentOfferName.clear();
    }

    /// The game indexes its tables with these, and spends only from balances of 0 or more; a damaged or edited profile
    /// may hold anything.
    void repairImpossibleValues() {
        // A level of -5 becomes 1, and one of two billion becomes 100,000. The completed index
        // below may go down to -1, the value that resetCampaign sets for a campaign without
        // progress.
        player.level = clamp(player.level, 1, kHighestCredibleLevel);
        player.rankLevel = clamp(player.rankLevel, 0, kHighestCredibleLevel);
        player.highestCompletedLevelIndex = clamp(player.highestCompletedLevelIndex, -1, kHighestCredibleLevel);
        for (SavedLevelString& item : player.skills) item.value = clamp(item.value, 0, kHighestCredibleLevel);
        // Asking for the last index pads a short list to the full number of chests. A longer list
        // keeps its length.
        growToInclude(player.freeChests, PlayerData::NUMBER_OF_FREE_CHESTS - 1);
        resetIfUnknown(player.activeWeapon, WeaponIds::WEAPON_PLAYER_DEFAULT);
        resetIfUnknown(player.controlsType, ControlsType::CONTROLS_STICK_ATTACK_BUTTON);
        for (SkillIds& gear : player.equippedActiveSkills) resetIfUnknown(gear, SkillIds::PLAYER_SKILL_NONE);
        // The lookup in the next line would accept a known class that sorts below the standard
        // one, so such values are raised first.
        player.CorvaneClassEquipped = std::max(player.CorvaneClassEquipped, EPlayerClassType::PLAYER_CLASS_STANDARD);
        resetIfUnknown(player.CorvaneClassEquipped, EPlayerClassType::PLAYER_CLASS_STANDARD);
        // The pairs hold pointers, so that the loop can write the 0 back into the profile. The
        // message comes before the write, while the bad value is still there to report.
        for (auto [balance, name] : {std::pair(&player.coins, "coins"), std::pair(&player.gems, "gems"),
                                     std::pair(&player.crystals, "crystals")}) {
            if (*balance >= 0) continue;
            Debug::LogErrorFormat("The profile holds {0} {1}, and a balance cannot be below 0: it is set to 0",
                                  *balance, name);
            *balance = 0;
        }
    }

    void dropRepeatedPurchases() {
        // The exchange empties the member and yields the old list, which lives until the loop
        // ends. The ids then go back one by one, so a, b, a becomes a, b: the first of each stays,
        // in its old order.
        for (const std::string& id : std::exchange(player.verifiedPurchasesIds, {}))
            appendUnique(player.verifiedPurchasesIds, id);
    }

    /// Restores once added their ids again each time they came, which made the list grow without end.
    void keepEachGrantedPurchaseOnce() {
        // Unlike the verified purchases, this list is thinned at every migration, whatever the
        // version.
        for (const std::string& id : std::exchange(player.grantedStoreTransactions, {}))
            appendUnique(player.grantedStoreTransactions, id);
    }

    void migrateOldItemsUnlockedByLevel() {
        for (const auto& [id, levelRequirement] : kOldUnlockLevels) migrateItemUnlock(id, levelRequirement);
    }

    void migrateItemUnlock(std::string_view id, int levelRequirement) {
        if (player.level >= levelRequirement) hub.AddBoughtSkillId(id);
    }

    void resetCampaign() {
        player.difficultyData = {};
        player.completedObjectives.clear();
        player.highestCompletedLevelIndex = -1;
        player.collectedStars.clear();
        player.starsCount = 0;
        // A profile that starts at version 0 has no earlier campaign to lose, so the popup is only
        // for versions 1 to 9.
        player.shouldShowGalaxyResetPopup = version > 0;
    }

    void resetDailyRewards() {
        player.lastDailyReward = -1;
        // With the login time at 0, noteLogin measures the time difference again later in the same
        // run.
        player.lastDailyRewardTimestap = player.lastLoginTimestamp = 0;
        player.dailyRewardsEndedTimes = player.dailyRewardChest = player.dailyRewardChestCollected = 0;
        player.playerTimeDiff = measurePlayerTimeDiff().value_or(0);
    }

    void completeTrophies() {
        // Noted before the data is created, because afterwards a profile from before trophies
        // could not be told from the others. Base building trophies are checked either way.
        const bool predatesTrophies = !player.trophiesData;
        if (predatesTrophies) player.initTrophiesData();
        player.fillTrophiesData();
        hub.InitTrophiesAmount();
        if (predatesTrophies) TrophiesManager::RetroactivelyActivateTrophies();
        TrophiesManager::RetroactivelyActivateBaseBuildingTrophies();
    }

    void recoverBoughtCardsCount() {
        const int trophyProgress = player.TrophiesData().valueOr("TROPHY_BUY_CARDS_GOLD").Progress;
        // The trophy counted the same purchases, so its progress serves as a lower bound: a count
        // of 4 with a progress of 10 becomes 10, and a higher count is kept.
        player.BoughtCardsCount = std::max(player.BoughtCardsCount, trophyProgress);
    }

    void introduceClasses() {
        player.CorvaneClassEquipped = EPlayerClassType::PLAYER_CLASS_STANDARD;
        player.savedCardsBundleOfferIdSuffix.clear();
        player.savedCardsBundleOfferName.clear();
        player.savedCardsBundleOfferCards.clear();
        EnsureProperOldSkillToNewClassMigration();
    }

    void EnsureProperOldSkillToNewClassMigration() {
        for (const auto& [oldId, newId] : kClassSkillReplacements) {
            // Up to version 7, migrateOldItemsUnlockedByLevel has already granted all three new
            // skills, whose requirement is 0. Only the progress is copied there, and only if the
            // old skill has a level or tokens.
            if (version > kLastVersionWithLevelUnlocks) {
                hub.ReplaceBoughtSkillId(oldId, newId);
            } else if (hub.getSkillLevel(oldId) != 0 || hub.getTokenCount(oldId) != 0) {
                // The oldest profiles have just been granted the new skill, which a replacement would take for done.
                hub.copySkillProgress(oldId, newId);
            }
        }
        // Stands outside the loop, so that the standard class skill is added even if the player
        // had none of the old skills.
        hub.AddBoughtSkillId(hub.getSkills()->PlayerClassSkillStandard->Id);
    }

    void noteLogin() {
        const std::int64_t now = Utils::getSystemTimestamp();
        // The old login time has to be compared before it is overwritten below. After three days
        // away the difference is measured again; after one day it is left alone.
        if (player.lastLoginTimestamp < now - kClockRecheckSeconds) {
            // If the clock gives no plausible difference, the last known one stays, whereas
            // resetDailyRewards falls back to 0.
            player.playerTimeDiff = measurePlayerTimeDiff().value_or(player.playerTimeDiff);
        }
        player.lastLoginTimestamp = now;
    }

    static void forgetOldBinaryData() {
        settings().setText(LeaderboardLayouts::kSettingsKey, "");
        settings().setText(kPendingNotificationsKey, "");
    }

    GameData& hub = *GameData::Instance();
    PlayerData& player = hub.playerData();
    // A copy, so that the tests see the version the profile came with throughout the run. Members
    // are initialised in the order of declaration, which matters here: the player needs the hub,
    // and the version needs the player.
    const int version = player.saveDataVersion;
};

}  // namespace

void PlayerData::migrateSaveData() {
    // Migration takes its profile from GameData and not from this object, so a call on another
    // PlayerData would change the wrong one. The check comes before anything is touched.
    if (this != &GameData::Instance()->playerData()) throw std::logic_error("Only the hub's profile can be migrated");
    Migration().run();
}

void PlayerData::fillTrophiesData() {
    // completeTrophies also calls this for profiles with progress, so it relies on insert to leave
    // existing entries alone.
    for (const auto& [id, trophy] : GameData::Instance()->getTrophies()->TrophiesDictionary)
        TrophiesData().insert(id, {});
}

void PlayerData::addMissingTrophies() {
    // Equal sizes are taken to mean that no trophy is missing, which spares the walk through the
    // dictionary.
    if (TrophiesData().size() != GameData::Instance()->getTrophies()->TrophiesDictionary.size()) fillTrophiesData();
}

}  // namespace corvane
