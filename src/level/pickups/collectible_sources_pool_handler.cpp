#include "level/pickups/collectible_sources_pool_handler.h"

#include <cmath>

#include "level/mission/mission.h"
#include "level/pickups/collectible_source.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/config/pool_config.h"
#include "state/game_data.h"

namespace corvane {
namespace {

using enum PoolIds;

/// How far above its expected share a drawn count of one coin size may go, in standard deviations.
constexpr float kDrawSpread = 3;
/// Covers what the coins multiplier rounds off into smaller coins.
constexpr int kSpareCoins = 5;

/// The most coins of one size that `coins` draws, each of that size with `share`, are likely to give.
int likelyMost(float coins, float share) {
    return toInt(std::ceil(coins * share + kDrawSpread * std::sqrt(coins * share * (1 - share)))) + kSpareCoins;
}

}  // namespace

void CollectibleSourcesPoolHandler::onStart() {
    PoolInit(POOLED_COLLECTIBLE_COIN_SMALL);
    PoolInit(POOLED_COLLECTIBLE_COIN_MEDIUM);
    PoolInit(POOLED_COLLECTIBLE_COIN_LARGE);
    makeRoomForTheBossDrop();
}

void CollectibleSourcesPoolHandler::PoolInit(PoolIds poolId) {
    bool* isCreated = flagOf(poolId);
    if (!isCreated || *isCreated) return;
    *isCreated = true;
    // From the second mission on the table builds this pool itself at the start, and a second batch would be waste.
    const PoolSpecs* row = PoolConfig::getSpecs(poolId);
    if (!row || !PoolConfig::PoolExists(*row)) PoolConfig::addOnDemand(poolId);
}

// A boss drops many times more coins than anything else, all at once, and they are picked up within moments: the
// pools are made big enough for that now, rather than grown a few at a time in the middle of it.
void CollectibleSourcesPoolHandler::makeRoomForTheBossDrop() {
    const GameData& hub = *GameData::Instance();
    if (hub.isLiveEventSession() || !hub.GetCurrentMission() || !hub.GetCurrentMission()->IsBossFight()) return;

    const float multiplier =
        RemoteConfigManager::GetResourceAttribute("Gameplay", "CoinsMultiplierForObjectives", 1.0f);
    const auto drawn = static_cast<float>(hub.getBossCoinsAmountAtCurrentLevel());
    float coins = drawn * std::max(multiplier, 1.0f);
    // A multiplier that the drop cannot take is not applied to it.
    if (!(coins <= kMostPickupsOfADrop)) coins = drawn;
    const CoinsValueAtPlayerLevel weights = hub.getCoinsValueFrequencies();
    const float total = weights.SmallCoinFrequency + weights.MediumCoinFrequency + weights.LargeCoinFrequency;
    if (total <= 0) return;
    PoolConfig::reservePool(POOLED_COLLECTIBLE_COIN_SMALL, likelyMost(coins, weights.SmallCoinFrequency / total));
    PoolConfig::reservePool(POOLED_COLLECTIBLE_COIN_MEDIUM, likelyMost(coins, weights.MediumCoinFrequency / total));
    PoolConfig::reservePool(POOLED_COLLECTIBLE_COIN_LARGE, likelyMost(coins, weights.LargeCoinFrequency / total));

    // One text rises from each coin picked up, on top of those that the rest of the fight needs.
    if (const PoolSpecs* text = PoolConfig::getSpecs(POOLED_CANVAS_FLOATER_TEXT))
        PoolConfig::reservePool(POOLED_CANVAS_FLOATER_TEXT, text->poolSize + toInt(std::ceil(coins)));
}

bool* CollectibleSourcesPoolHandler::flagOf(PoolIds poolId) {
    switch (poolId) {
        case POOLED_COLLECTIBLE_COIN_SMALL: return &IsSmallCoinPoolCreated;
        case POOLED_COLLECTIBLE_COIN_MEDIUM: return &IsMediumCoinPoolCreated;
        case POOLED_COLLECTIBLE_COIN_LARGE: return &IsLargeCoinPoolCreated;
        case POOLED_COLLECTIBLE_GEM: return &IsGemPoolCreated;
        default: return nullptr;
    }
}

}  // namespace corvane
