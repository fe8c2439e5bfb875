/*
 * Converts the profile to and from its saved form. `describe` lists the fields, and `toData` and
 * `fromData` go by that list to build or read a tree. JSON differs from that tree in the keys of
 * three level lists, which are renamed on the way out and renamed back on the way in. A profile
 * read from JSON still has to be migrated afterwards.
 */
#include "state/profile/player_data.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/json.h"
#include "engine/scene/describe.h"

namespace corvane {
namespace {

// Both bounds have six digits, so every generated name is twelve characters long, such as
// "PLAYER482913".
constexpr int kLowestNameNumber = 100000;
constexpr int kNameNumberLimit = 999999;

/// The level lists have keys of their own in JSON.
constexpr std::string_view kLevelLists[] = {"killCounts", "tokens", "skills"};
// With it, "tokens" in the tree becomes "json_tokens" in JSON.
constexpr std::string_view kLevelListPrefix = "json_";

// Swaps one prefix for another on the three level lists, directly in the given record. Export
// passes an empty `fromPrefix` and import an empty `toPrefix`, so the same loop serves both
// directions.
void renameLevelLists(DataNode& record, std::string_view fromPrefix, std::string_view toPrefix) {
    for (std::string_view list : kLevelLists) {
        const std::string from = std::string(fromPrefix).append(list);
        const std::string to = std::string(toPrefix).append(list);
        // Without the old key there is nothing to rename, and the search below would find no entry
        // to change. An entry that already has the new name is then left as it is: on import, a
        // plain "tokens" survives if there is no "json_tokens".
        if (!record.find(from)) continue;
        // Removes an entry that already bears the new name, or the record would end up with the
        // same key twice. If JSON holds both "json_tokens" and "tokens", the prefixed one wins.
        record.take(to);
        // Only the key changes; the entry keeps its value and its place among the others.
        std::ranges::find(record.entries(), from, &DataNode::Entry::key)->key = to;
    }
}

}  // namespace

// A field has to be listed here to be part of the saved record; declaring it in the struct is not
// enough. The calls run one after another, so their sequence matters as much as the order inside
// each.
void PlayerData::describe(Type<PlayerData>& type) {
    DESCRIBE_FIELDS(type, activeWeapon, playerName, playerSocialNetworkID, lastVerifiedSocialNetworkID, saveDataVersion,
                    profileCreationTimestamp, xpRest, level, CorvaneClassEquipped, lastDailyReward,
                    lastDailyRewardTimestap, dailyRewardsEndedTimes, playerTimeDiff, lastLoginTimestamp,
                    dailyRewardChest, dailyRewardChestCollected, coins, gems, crystals, rankPoints, totalRankPoints,
                    rankLevel, usedItems, totalMissionNo, totalKills, totalKillsBosses, totalDeaths, totalCoins,
                    revivesToUse, totalGems, totalCrystals, shopTokenTimestamp, shopAvailableTokens,
                    shopFreeCoinsClaimTimestamp, shopFreeGemsClaimTimestamp, shopRewardedVideoCoinsTimestamp,
                    shopRewardedVideoGemsTimestamp, shopFreeCoinsClaimedCount, shopFreeGemsClaimedCount);
    // The first three names here must match `kLevelLists`, or the JSON renaming would skip them.
    DESCRIBE_FIELDS(type, killCounts, tokens, skills, completedObjectives, highestCompletedLevelIndex, collectedStars,
                    starsCount, equippedActiveSkills, boughtSkillsIds, boughtBefourUnlockSkillsIds, freeChests,
                    totalFreeChests, baseBuilderData, tutorialFirstGameplayCompleted, tutorialSecondGameplayCompleted,
                    tutorialMedkitGameplayCompleted, tutorialAbilityUpgradeCompleted, tutorialTrophyRoomCompleted,
                    tutorialGearUpgradeCompleted, tutorialDailyRewardsCompleted, tutorialDeriziEscapedCompleted);
    DESCRIBE_FIELDS(type, verifiedPurchasesIds, verifiedPurchasesDollarPrices, seenSpecialOfferIds, seenOfferPopups,
                    totalNumberOfPurchasedIAPS, lastIAPTimestamp, totalUSDSpent, restoredPurchasesIds,
                    shouldResotreGenerateNewOffer, automaticRestorationProcessCompleted,
                    DisplayedSpecialOffer_AveragePurchaseCostCents, DisplaySpecialOffer_RandomOffer,
                    SawWelcomeOfferPopup1, SawWelcomeOfferPopup3, BaseBuildingUpgradeOffer1IsAvailable,
                    SawBaseBuildingUpgradeOffer1, SawRateUsPopup, specialOfferTimestamp,
                    specialOfferNotificationTimestamp, levelRewardGiven, customOfferTimestamp,
                    displayedCustomOfferIndex, achievementOfferTimestamp, achievementOffersToShow,
                    currentlyDisplayedAchievementOffer, lastSpecialOfferName, lastSpecialOfferIdSuffix,
                    lastSpecialOfferItems, currentOfferName, currentOfferItems, savedCardsBundleOfferIdSuffix,
                    savedCardsBundleOfferName, savedCardsBundleOfferCards, lastDisplayedCardsBundleOffer);
    DESCRIBE_FIELDS(type, AchievementRookie, AchievementHunter, AchievementRealCorvane, AchievementExplorer,
                    AchievementPragmatic, DesertPlanetFinished, JunglePlanetFinished, ArcticPlanetFinished,
                    WEAPON_PLAYER_DEFAULT_Unlocked, WEAPON_PLAYER_FLAMER_Unlocked, WEAPON_PLAYER_SHOTGUN_Unlocked,
                    WEAPON_PLAYER_HAND_CANNON_Unlocked, WEAPON_PLAYER_MACHINE_GUN_Unlocked,
                    WEAPON_PLAYER_LASER_GUN_Unlocked, WEAPON_PLAYER_TESLA_GUN_Unlocked,
                    WEAPON_PLAYER_PLASMA_EMITTER_Unlocked, WEAPON_PLAYER_RAY_GUN_Unlocked,
                    WEAPON_PLAYER_PULSE_CARBINE_Unlocked, WEAPON_PLAYER_ENERGY_SHOTGUN_Unlocked);
    DESCRIBE_FIELDS(type, soundEnabled, musicEnabled, FirstGameServicesLoginAsked, DoNotAutomaticallyAuthGameServices,
                    UserCancelledAutoAuthGameServices, subscriptionData, verifiedTrialSubscription, controlsType,
                    difficultyData, lastCinematicSector, allowedNotifications, baseUnlockedNotificationSeen,
                    sessionCount, lastKVELValidAccountId, language, guarantedCompletedSectorHint, liveEventProgressData,
                    liveEventEndTimestamp, liveEventPlayedCount, liveEventNotificationTimestamp, liveEventBestTimes,
                    liveEventGlobalScores, lastLiveEventTournamentsResults, lastTournamentEndTimestamp,
                    tournament1stPlaceCount, currentLeagues, MsxVolume, SfxVolume, PlayerBloodVisible,
                    marketingPopupsDisabled, TournamentEndMessages, TournamentEndMessageTimestamp, rankRewardGiven);
    // New fields go at the end of this last call, even when their subject belongs to an earlier
    // one. That is why `currentOfferProductId` stands here while `currentOfferName` is among the
    // purchases.
    DESCRIBE_FIELDS(type, trophiesData, LastTrophiesRedisRequestTimestamp, TrophiesNotificationsQueue, BoughtCardsCount,
                    TrophyOfferShownAmount, TrophyOffer2ShownAmount, LiveEventsOfferCounter, MenuEntrancesCounterOffer1,
                    MenuEntrancesCounterOffer2, ClaimedCampaignChestsAmount, shouldShowGalaxyResetPopup,
                    dailyTasksPlayerData, dailyTaskChest, dailyTaskChestCollectedTimes, smallTaskOrder, bigTaskOrder,
                    bigTasksDone, smallTasksDone, calendarDone, lastCollectedCalendar, lastSawCalendarPopup,
                    dailyCalendarRewardChest, calendarTasksPlayerData, calendarTasksSkipped, calendarDailyTaskChest,
                    GDPRPopupWasShown, GDPRPersonalizedAdsConsent, GDPRAnalyticsAndSupportConsent,
                    FirstTimeLaunchAnalyticsSent, currentOfferProductId, currentOfferGoods, currentOfferLink,
                    grantedStoreTransactions, otherOffersInFlight, owedMissionResults, owedChests, owedChestCoins);
}

// Overwrites whatever name is there, so it must not run on a profile whose name should be kept.
// The number is not compared with those of other players, so the name does not identify anyone.
void PlayerData::PostConstruct() { playerName = "PLAYER" + toText(Random::range(kLowestNameNumber, kNameNumberLimit)); }

std::string PlayerData::convertToJsonBytes() const {
    DataNode record = toData(*this);
    // Works on the tree just built, so the profile itself keeps its plain field names.
    renameLevelLists(record, "", kLevelListPrefix);
    return toJson(record);
}

// Takes the tree by value because the renaming edits it.
PlayerData PlayerData::migrateFromJson(DataNode json) {
    // Checked before the renaming, which looks up keys and so needs a map.
    if (!json.isMap()) json.failExpecting("a profile");
    renameLevelLists(json, kLevelListPrefix, "");
    // The plain names must be back by now, since `describe` knows no others. A record without
    // `saveDataVersion` keeps 0 and so counts as not yet migrated.
    return fromData<PlayerData>(json, {.isStrict = false});
}

}  // namespace corvane
