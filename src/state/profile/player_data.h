#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/game/tournament_end_message.h"
#include "base/model/base_builder_data.h"
#include "combat/controls/controls_type.h"
#include "level/difficulty/difficulty_data.h"
#include "rewards/chests/free_chest_data.h"
#include "shop/screen/subscription_data.h"
#include "skills/classes/player_class_type.h"
#include "skills/gear/skill_ids.h"
#include "skills/weapons/weapon_ids.h"
#include "state/profile/profile_lists.h"
#include "state/profile/profile_records.h"

namespace corvane {

/// The saved profile. Only `GameData` touches it. Times are seconds of the game clock.
///
/// The names and order of the fields are a file format, misspellings included: add new ones at the end. The values
/// given here stand for a missing key; a new profile gets its own from `migrateSaveData`.
struct PlayerData {
    static constexpr int NUMBER_OF_SKILL_SLOTS = 3;
    static constexpr int NUMBER_OF_PLAYER_WEAPONS = 3;
    static constexpr int NUMBER_OF_FREE_CHESTS = 2;

    static void describe(Type<PlayerData>& type);

    /// Gives a new profile its random name.
    void PostConstruct();
    /// Brings the record up to the current version. It works through the hub, so it must be the hub's profile by now.
    void migrateSaveData();

    /// UTF-8.
    std::string convertToJsonBytes() const;
    /// The record in the tree of a JSON profile, not yet migrated. Throws `DataError`.
    static PlayerData migrateFromJson(DataNode json);

    OrderedMap<std::string, SavedTrophyData>& TrophiesData() { return trophiesData.value().dictionary; }
    void initTrophiesData() { trophiesData.emplace(); }
    /// Adds an empty record for each trophy of the catalogue that has none.
    void fillTrophiesData();
    /// The same, but only when the counts differ.
    void addMissingTrophies();

    WeaponIds activeWeapon{};
    std::string playerName;
    std::string playerSocialNetworkID;
    std::string lastVerifiedSocialNetworkID;
    /// 0 until the record has been migrated.
    int saveDataVersion = 0;
    std::int64_t profileCreationTimestamp = 0;

    /// Inside the current level.
    int xpRest = 0;
    int level = 0;
    EPlayerClassType CorvaneClassEquipped{};

    /// The place in the series of the last one collected in this cycle; -1 for none.
    int lastDailyReward = 0;
    std::int64_t lastDailyRewardTimestap = 0;
    int dailyRewardsEndedTimes = 0;
    /// The game clock less the player's local clock.
    std::int64_t playerTimeDiff = 0;
    std::int64_t lastLoginTimestamp = 0;
    int dailyRewardChest = 0;
    int dailyRewardChestCollected = 0;

    int coins = 0;
    int gems = 0;
    int crystals = 0;
    int rankPoints = 0;
    int totalRankPoints = 0;
    int rankLevel = 0;
    int usedItems = 0;
    int totalMissionNo = 0;
    int totalKills = 0;
    int totalKillsBosses = 0;
    int totalDeaths = 0;
    int totalCoins = 0;
    int revivesToUse = 0;
    int totalGems = 0;
    int totalCrystals = 0;

    std::int64_t shopTokenTimestamp = 0;
    std::vector<std::string> shopAvailableTokens;
    std::int64_t shopFreeCoinsClaimTimestamp = 0;
    std::int64_t shopFreeGemsClaimTimestamp = 0;
    std::int64_t shopRewardedVideoCoinsTimestamp = 0;
    std::int64_t shopRewardedVideoGemsTimestamp = 0;
    int shopFreeCoinsClaimedCount = 0;
    int shopFreeGemsClaimedCount = 0;

    std::vector<SavedLevelEnemyIds> killCounts;
    std::vector<SavedLevelString> tokens;
    std::vector<SavedLevelString> skills;
    /// A byte for each mission: optional objectives from bit 0 up, crystal pickups from bit 7 down.
    std::vector<std::uint8_t> completedObjectives;
    int highestCompletedLevelIndex = 0;
    /// A byte for each pair of missions: three bits for the even one, then three for the odd one.
    std::vector<std::uint8_t> collectedStars;
    int starsCount = 0;
    std::array<SkillIds, NUMBER_OF_SKILL_SLOTS> equippedActiveSkills{
        SkillIds::PLAYER_SKILL_NONE, SkillIds::PLAYER_SKILL_NONE, SkillIds::PLAYER_SKILL_NONE};
    std::vector<std::string> boughtSkillsIds;
    std::vector<std::string> boughtBefourUnlockSkillsIds;

    std::vector<FreeChestData> freeChests;
    int totalFreeChests = 0;
    BaseBuilderData baseBuilderData;

    bool tutorialFirstGameplayCompleted = false;
    bool tutorialSecondGameplayCompleted = false;
    bool tutorialMedkitGameplayCompleted = false;
    bool tutorialAbilityUpgradeCompleted = false;
    bool tutorialTrophyRoomCompleted = false;
    bool tutorialGearUpgradeCompleted = false;
    bool tutorialDailyRewardsCompleted = false;
    bool tutorialDeriziEscapedCompleted = false;

    std::vector<std::string> verifiedPurchasesIds;
    std::vector<float> verifiedPurchasesDollarPrices;
    std::vector<std::string> seenSpecialOfferIds;
    std::vector<std::string> seenOfferPopups;
    int totalNumberOfPurchasedIAPS = 0;
    std::int64_t lastIAPTimestamp = 0;
    float totalUSDSpent = 0;
    std::vector<std::string> restoredPurchasesIds;
    bool shouldResotreGenerateNewOffer = false;
    bool automaticRestorationProcessCompleted = false;
    int DisplayedSpecialOffer_AveragePurchaseCostCents = 0;
    int DisplaySpecialOffer_RandomOffer = 0;
    bool SawWelcomeOfferPopup1 = false;
    bool SawWelcomeOfferPopup3 = false;
    bool BaseBuildingUpgradeOffer1IsAvailable = false;
    bool SawBaseBuildingUpgradeOffer1 = false;
    bool SawRateUsPopup = false;
    std::int64_t specialOfferTimestamp = 0;
    std::int64_t specialOfferNotificationTimestamp = 0;
    int levelRewardGiven = 0;
    std::int64_t customOfferTimestamp = 0;
    int displayedCustomOfferIndex = 0;
    std::int64_t achievementOfferTimestamp = 0;
    std::vector<std::string> achievementOffersToShow;
    std::string currentlyDisplayedAchievementOffer;
    std::string lastSpecialOfferName;
    std::string lastSpecialOfferIdSuffix;
    std::vector<std::string> lastSpecialOfferItems;
    std::string currentOfferName;
    std::vector<std::string> currentOfferItems;
    std::string savedCardsBundleOfferIdSuffix;
    std::string savedCardsBundleOfferName;
    std::vector<std::string> savedCardsBundleOfferCards;
    std::string lastDisplayedCardsBundleOffer;

    bool AchievementRookie = false;
    bool AchievementHunter = false;
    bool AchievementRealCorvane = false;
    bool AchievementExplorer = false;
    bool AchievementPragmatic = false;
    bool DesertPlanetFinished = false;
    bool JunglePlanetFinished = false;
    bool ArcticPlanetFinished = false;
    bool WEAPON_PLAYER_DEFAULT_Unlocked = false;
    bool WEAPON_PLAYER_FLAMER_Unlocked = false;
    bool WEAPON_PLAYER_SHOTGUN_Unlocked = false;
    bool WEAPON_PLAYER_HAND_CANNON_Unlocked = false;
    bool WEAPON_PLAYER_MACHINE_GUN_Unlocked = false;
    bool WEAPON_PLAYER_LASER_GUN_Unlocked = false;
    bool WEAPON_PLAYER_TESLA_GUN_Unlocked = false;
    bool WEAPON_PLAYER_PLASMA_EMITTER_Unlocked = false;
    bool WEAPON_PLAYER_RAY_GUN_Unlocked = false;
    bool WEAPON_PLAYER_PULSE_CARBINE_Unlocked = false;
    bool WEAPON_PLAYER_ENERGY_SHOTGUN_Unlocked = false;

    bool soundEnabled = false;
    bool musicEnabled = false;
    bool FirstGameServicesLoginAsked = false;
    bool DoNotAutomaticallyAuthGameServices = false;
    bool UserCancelledAutoAuthGameServices = false;
    std::optional<SubscriptionData> subscriptionData;
    bool verifiedTrialSubscription = false;
    ControlsType controlsType{};
    DifficultyData difficultyData;
    int lastCinematicSector = 0;
    bool allowedNotifications = false;
    bool baseUnlockedNotificationSeen = false;
    int sessionCount = 0;
    int lastKVELValidAccountId = 0;
    std::string language;
    int guarantedCompletedSectorHint = 0;

    /// By tournament id: the rewards won, plus 32 once they are finished.
    StringIntDictionary liveEventProgressData;
    std::int64_t liveEventEndTimestamp = 0;
    int liveEventPlayedCount = 0;
    std::int64_t liveEventNotificationTimestamp = 0;
    /// By tournament id; -1 for none.
    std::vector<float> liveEventBestTimes;
    StringIntDictionary liveEventGlobalScores;
    std::vector<LastTournamentResult> lastLiveEventTournamentsResults;
    std::int64_t lastTournamentEndTimestamp = 0;
    int tournament1stPlaceCount = 0;
    /// By event type and level, such as "HORDE2".
    StringIntDictionary currentLeagues;

    float MsxVolume = 0;
    float SfxVolume = 0;
    bool PlayerBloodVisible = false;
    bool marketingPopupsDisabled = false;
    std::vector<TournamentEndMessage> TournamentEndMessages;
    std::int64_t TournamentEndMessageTimestamp = 0;
    int rankRewardGiven = 0;

    /// None in a profile from before there were trophies.
    std::optional<StringSavedTrophyDataDictionary> trophiesData;
    std::int64_t LastTrophiesRedisRequestTimestamp = 0;
    std::vector<std::string> TrophiesNotificationsQueue;
    int BoughtCardsCount = 0;
    int TrophyOfferShownAmount = 0;
    int TrophyOffer2ShownAmount = 0;
    int LiveEventsOfferCounter = 0;
    int MenuEntrancesCounterOffer1 = 0;
    int MenuEntrancesCounterOffer2 = 0;
    int ClaimedCampaignChestsAmount = 0;
    bool shouldShowGalaxyResetPopup = false;

    std::vector<DailyTasksPlayerData> dailyTasksPlayerData;
    int dailyTaskChest = 0;
    int dailyTaskChestCollectedTimes = 0;
    int smallTaskOrder = 0;
    int bigTaskOrder = 0;
    int bigTasksDone = 0;
    int smallTasksDone = 0;
    std::vector<std::string> calendarDone;
    std::string lastCollectedCalendar;
    std::string lastSawCalendarPopup;
    int dailyCalendarRewardChest = 0;
    std::vector<DailyTasksPlayerData> calendarTasksPlayerData;
    std::vector<std::string> calendarTasksSkipped;
    int calendarDailyTaskChest = 0;

    bool GDPRPopupWasShown = false;
    bool GDPRPersonalizedAdsConsent = false;
    bool GDPRAnalyticsAndSupportConsent = false;
    bool FirstTimeLaunchAnalyticsSent = false;

    std::string currentOfferProductId;
    std::vector<std::string> currentOfferGoods;
    std::string currentOfferLink;
    /// The store's ids of the purchases whose goods have been given, so that one delivered again gives nothing.
    std::vector<std::string> grantedStoreTransactions;
    /// The offers of purchases of other products than the current offer's, which may still be paid for and delivered.
    std::vector<KeptPurchaseOffer> otherOffersInFlight;
    /// What the end of the last mission still owes, in the order in which it is paid.
    std::optional<OwedMissionResults> owedMissionResults;
    std::vector<OwedChest> owedChests;
    std::optional<OwedChestCoins> owedChestCoins;
};

}  // namespace corvane
