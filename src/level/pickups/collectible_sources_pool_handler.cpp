#include "level/pickups/collectible_sources_pool_handler.h"

#include "state/config/pool_config.h"

namespace corvane {

using enum PoolIds;

void CollectibleSourcesPoolHandler::onStart() {
    PoolInit(POOLED_COLLECTIBLE_COIN_SMALL);
    PoolInit(POOLED_COLLECTIBLE_COIN_MEDIUM);
    PoolInit(POOLED_COLLECTIBLE_COIN_LARGE);
}

void CollectibleSourcesPoolHandler::PoolInit(PoolIds poolId) {
    bool* isCreated = flagOf(poolId);
    if (!isCreated || *isCreated) return;
    PoolConfig::addOnDemand(poolId);
    *isCreated = true;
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
