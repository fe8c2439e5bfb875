/*
 * Turns the points that a player earns into ranks, and rank numbers into names, icons and rewards.
 * Progress lives in the player's profile and the ladder in `_ranks`, while costs and rewards come
 * from two tables read from remote configuration. `addPlayerRankPoints` buys climbs at the prices
 * of `getRankPointsToLevel`, then tells trophies, offers and analytics. `migrateRankRewards` waits
 * for the remote tables, tries the climb again and unlocks the reward items.
 */
#include "engine/scene/describe.h"
#include "leaderboards/custom_reward.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/attribution/attribution_integration.h"
#include "shell/remote_config/remote_config_manager.h"
#include "skills/catalogue/skill.h"
#include "state/game_data.h"
#include "state/profile/player_data.h"
#include "state/utils.h"

namespace corvane {

namespace {

/// The share of its price that a reward item is worth in gems to a player who has already bought it.
constexpr float kRefundShare = 0.125f;

}  // namespace

void GameDataRanks::PlayerRankConfig::describe(Type<PlayerRankConfig>& type) {
    DESCRIBE_FIELDS(type, rankName, rankIconPath);
}

void GameDataRanks::describe(Type<GameDataRanks>& type) { DESCRIBE_FIELDS(type, _ranks); }

// Pays for one rank after another and keeps the rest. With thresholds of 50, 500 and 2500, 600
// points at rank 0 pay 50 and then 500, which leaves rank 2 with 50 points and a total of 600.
void GameDataRanks::addPlayerRankPoints(int rankPoints) {
    PlayerData& player = profile();
    const int prevRank = player.rankLevel;
    const int topRank = getPlayerMaxRankLevel();
    if (prevRank >= topRank) return;

    player.rankPoints = wrappingAdd(player.rankPoints, rankPoints);
    player.totalRankPoints = wrappingAdd(player.totalRankPoints, rankPoints);
    // The thresholds, not the ladder, end the climb: remote ones may lead past the top rank.
    while (player.rankPoints >= getRankPointsToLevel(player.rankLevel + 1)) {
        player.rankPoints -= getRankPointsToLevel(++player.rankLevel);
    }
    // The leftover also comes off the total, so points that bought no rank are not counted there:
    // with 20 left over, the total drops by 20.
    if (player.rankLevel >= topRank) player.totalRankPoints -= std::exchange(player.rankPoints, 0);
    if (player.rankLevel == prevRank) return;

    // Runs once per call, for the final rank alone: a climb from 0 to 2 registers the offer ending
    // in 3 and sends one event with previous rank 0.
    TrophiesManager::SetListTrophyProgress(hub().getTrophies()->AdvanceInEventsTrophies, player.rankLevel);
    hub().RegisterAchievementForOffer("AchievementOfferEventRank" + toText(player.rankLevel + 1));
    sendChangedRankEvent(prevRank);
}

int GameDataRanks::getPlayerRankLevel() const { return profile().rankLevel; }
int GameDataRanks::getPlayerRankPoints() const { return profile().rankPoints; }
int GameDataRanks::getPlayerTotalRankPoints() const { return profile().totalRankPoints; }

int GameDataRanks::getRankPointsToLevel(int rankLevel) {
    readTablesIfNeeded();
    if (rankLevel < 1) return 0;
    // Past the table's end, the largest int stops the climbing loop for any smaller number of
    // points.
    if (rankLevel > std::ssize(_playerRankPointsThresholds)) return std::numeric_limits<int>::max();
    return _playerRankPointsThresholds[rankLevel - 1];
}

CustomReward GameDataRanks::getPlayerRankReward(int rankLevel, bool /*checkPlayerRankLevel*/) {
    readTablesIfNeeded();
    if (rankLevel < 1 || rankLevel > std::ssize(_playerRankRewards)) return {};

    const CustomReward reward(_playerRankRewards[rankLevel - 1]);
    const AssetRef<Skill> item = reward.getItem();
    if (!item || !item->IsBoughtBefourUnlock()) return reward;
    // A bought item that cost 400 gives 400 * 0.125 = 50, so the text is "50 GEMS".
    return CustomReward(toText(toInt(static_cast<float>(item->BuyCost) * kRefundShare)) + " GEMS");
}

void GameDataRanks::migrateRankRewards() { hub().start(catchUpWithRemoteTables()); }

Routine GameDataRanks::catchUpWithRemoteTables() {
    // Climbing by the built-in thresholds could grant a rank that the remote ones do not.
    co_await until(&RemoteConfigManager::isInitializedAndDownloadedResources);
    // At the top rank `addPlayerRankPoints` returns before it reads the tables, yet the loop below
    // needs them.
    readTablesIfNeeded();
    // Adds nothing but tries the climb again: 300 points at rank 1 become rank 2 with 50 left if
    // that climb now costs 250.
    addPlayerRankPoints(0);
    for (int rank = 1; rank <= getPlayerRankLevel() && rank <= std::ssize(_playerRankRewards); ++rank) {
        const AssetRef<Skill> item = CustomReward(_playerRankRewards[rank - 1]).getItem();
        if (item && item->IsLocked()) hub().AddBoughtSkillId(item->Id);
    }
}

int GameDataRanks::getPlayerRankRewardGiven() const { return profile().rankRewardGiven; }
void GameDataRanks::setPlayerRankRewardGiven(int value) { profile().rankRewardGiven = value; }

void GameDataRanks::initPlayerRankPointsThresholds() {
    _playerRankPointsThresholds = Utils::getArrayOfIntsFromString(RemoteConfigManager::GetResourceAttribute(
        "Ranks", "RankPointsThresholds", "50, 500, 2500, 7500, 15000, 30000, 45000"));
}

void GameDataRanks::initPlayerRankRewards() {
    if (_playerRankPointsThresholds.empty()) initPlayerRankPointsThresholds();
    _playerRankRewards.clear();
    for (int rank = 1; rank <= std::ssize(_playerRankPointsThresholds); ++rank) {
        const std::string attribute = formatText("RankReward_{0:00}", rank);
        std::string reward = RemoteConfigManager::GetResourceAttribute("Ranks", attribute, "");
        // The first gap ends the table, which keeps each rank's reward at index rank - 1.
        if (reward.empty()) break;
        if (CustomReward(reward).amountRefused) RemoteConfigManager::logRemoteRangeError("Ranks", attribute);
        _playerRankRewards.push_back(std::move(reward));
    }
}

const GameDataRanks::PlayerRankConfig& GameDataRanks::rankAt(int rankLevel) const {
    // On an empty ladder `at` throws, so `_ranks` needs at least one entry.
    return _ranks.at(clamp(rankLevel, 0, getPlayerMaxRankLevel()));
}

void GameDataRanks::readTablesIfNeeded() {
    // Until remote configuration has arrived, each call reads both tables again, so built-in
    // values do not stick.
    if (tablesAreFinal) return;
    initPlayerRankPointsThresholds();
    initPlayerRankRewards();
    tablesAreFinal = RemoteConfigManager::isInitializedAndDownloadedResources();
}

void GameDataRanks::sendChangedRankEvent(int prevRank) const {
    AnalyticsManager::SendEvent("player_changedRank", AnalyticsEventBuilder()
                                                          .AddParam("action", "rankUp")
                                                          .AddParam("newRanking", getPlayerRankLevel())
                                                          .AddParam("playerLevel", hub().getPlayerLevel())
                                                          .AddParam("previousRanking", prevRank)
                                                          .AddParam("topMission", hub().topMissionNumber()));
    AttributionIntegration::TrackEvent("online_rank", {{"af_level", toText(getPlayerRankLevel() + 1)}});
}

}  // namespace corvane
