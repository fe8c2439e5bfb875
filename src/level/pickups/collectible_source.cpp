/*
 * Turns the death of a unit, or a direct call, into a burst of pickups. A source reads its coin
 * multipliers and finds the pooler when it is created, and hooks itself to the unit's death when
 * it is enabled. A whole drop first settles how many pickups of each size it has, lets the
 * multiplier change the coin counts, and only then makes and launches them one by one. The counts
 * are members that each whole drop starts again from zero; a single pickup bypasses both them and
 * the multiplier.
 */
#include "level/pickups/collectible_source.h"

#include <cmath>
#include <cstdint>

#include "combat/health/health_handler.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "level/pickups/collectible_handler.h"
#include "level/pickups/collectible_sources_pool_handler.h"
#include "level/session/level_controller.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/config/pool_config.h"
#include "state/game_data.h"

namespace corvane {
namespace {

using enum PoolIds;

// `onDeath` passes a centre one unit above the body, so its pickups appear three units above it.
constexpr float kBurstHeight = 2;
constexpr float kMostSidewaysImpulse = 80;
constexpr float kUpwardImpulse = 40;

// The weights need not add up to 1, because the draw runs over their sum. With 70, 20 and 10, a
// draw of 65 gives a small coin, 85 a medium one and 95 a large one.
PoolIds drawCoinSize() {
    const CoinsValueAtPlayerLevel weights = GameData::Instance()->getCoinsValueFrequencies();
    const float upToMedium = weights.SmallCoinFrequency + weights.MediumCoinFrequency;
    const float drawn = Random::range(0.0f, upToMedium + weights.LargeCoinFrequency);
    if (drawn < weights.SmallCoinFrequency) return POOLED_COLLECTIBLE_COIN_SMALL;
    return drawn < upToMedium ? POOLED_COLLECTIBLE_COIN_MEDIUM : POOLED_COLLECTIBLE_COIN_LARGE;
}

std::string_view templateOf(PoolIds pickup) {
    switch (pickup) {
        case POOLED_COLLECTIBLE_COIN_MEDIUM: return "Prefabs/3dCoinMedium";
        case POOLED_COLLECTIBLE_COIN_LARGE: return "Prefabs/3dCoinLarge";
        case POOLED_COLLECTIBLE_GEM: return "Prefabs/3dgem";
        default: return "Prefabs/3dCoinSmall";
    }
}

float drawSidewaysImpulse() { return Random::range(-kMostSidewaysImpulse, kMostSidewaysImpulse); }

}  // namespace

void CollectibleSource::describe(Type<CollectibleSource>& type) {
    DESCRIBE_FIELDS(type, minSpawnCount, maxSpawnCount, dropChance, coinSource, currencyType, smallCoinsValue,
                    mediumCoinsValue, largeCoinsValue);
}

void CollectibleSource::onCreate() {
    _healthHandler = find<HealthHandler>();
    // Both multipliers are read once, here, so a later change of the remote configuration does not
    // reach this source. The default of 1 leaves a drop as drawn.
    coinsMultiplierFromObjectives =
        RemoteConfigManager::GetResourceAttribute("Gameplay", "CoinsMultiplierForObjectives", 1.0f);
    coinsMultiplierFromEnemies =
        RemoteConfigManager::GetResourceAttribute("Gameplay", "CoinsMultiplierForEnemies", 1.0f);
    // Without a level the pooler stays empty, and `makePickup` goes straight to the pool.
    if (const Ref<LevelController> level = LevelController::Instance()) {
        CollectiblePooler = level->find<CollectibleSourcesPoolHandler>();
    }
}

void CollectibleSource::onEnable() {
    // In a live event the source switches itself off before it hooks the callback, so a death
    // drops nothing; direct calls still work.
    if (GameData::Instance()->isLiveEventSession()) {
        setEnabled(false);
    } else if (_healthHandler) {
        _healthHandler->addOnDeathCallback({this, &CollectibleSource::onDeath});
    }
}

void CollectibleSource::stopListeningForDeath() {
    if (_healthHandler) _healthHandler->removeOnDeathCallback({this, &CollectibleSource::onDeath});
}

void CollectibleSource::onDeath() {
    // The chance itself grows, so a unit that comes back from its pool gets the boost again at each death.
    const float boost = GameData::Instance()->CoinsDropRateBoost;
    // A chance of 0.2 with a boost of 0.5 becomes 0.3 at the first death and 0.45 at the second.
    if (currencyType == GameCurrency::COINS && boost > 0) dropChance *= 1 + boost;
    if (Random::value() > dropChance) return;
    // The unit's parent takes the pickups, not the unit itself, so they do not hang on the body
    // that has just died.
    spawnCollectibles(object().parent(), object().position() + Vec3::up());
}

void CollectibleSource::spawnCollectibles(Ref<SceneObject> container, Vec3 centre) {
    smallCoins = mediumCoins = largeCoins = gems = 0;
    // The upper bound of the whole-number draw is left out, hence the 1 added to include
    // `maxSpawnCount`.
    const int count = Random::range(minSpawnCount, maxSpawnCount + 1);
    if (currencyType == GameCurrency::GEMS) {
        gems = count;
        // After a gem drop, further deaths pay nothing until `onEnable` hooks the callback again.
        stopListeningForDeath();
    } else if (currencyType == GameCurrency::COINS) {
        countCoins(count);
        applyCoinsMultiplier();
    }

    const auto spawnSeveral = [&](int pickups, PoolIds poolId) {
        // A count that the multiplier took below zero makes no pickups, since the loop does not
        // start.
        for (int i = 0; i < pickups; ++i) spawnCollectible(container, centre, poolId);
    };
    spawnSeveral(gems, POOLED_COLLECTIBLE_GEM);
    spawnSeveral(smallCoins, POOLED_COLLECTIBLE_COIN_SMALL);
    spawnSeveral(mediumCoins, POOLED_COLLECTIBLE_COIN_MEDIUM);
    spawnSeveral(largeCoins, POOLED_COLLECTIBLE_COIN_LARGE);
}

void CollectibleSource::spawnOneCollectible(Ref<SceneObject> container, Vec3 centre) {
    // A single pickup draws its burst before its size.
    const float sidewaysX = drawSidewaysImpulse();
    const float sidewaysZ = drawSidewaysImpulse();
    // A currency that is neither coins nor gems keeps the small coin's look here, whereas a whole
    // drop of it makes nothing.
    PoolIds poolId = POOLED_COLLECTIBLE_COIN_SMALL;
    if (currencyType == GameCurrency::COINS) poolId = drawCoinSize();
    if (currencyType == GameCurrency::GEMS) poolId = POOLED_COLLECTIBLE_GEM;
    launch(makePickup(poolId, centre + Vec3::up() * kBurstHeight), container, {sidewaysX, kUpwardImpulse, sidewaysZ});
}

void CollectibleSource::countCoins(int count) {
    for (int i = 0; i < count; ++i) {
        switch (drawCoinSize()) {
            case POOLED_COLLECTIBLE_COIN_SMALL: ++smallCoins; break;
            case POOLED_COLLECTIBLE_COIN_MEDIUM: ++mediumCoins; break;
            default: ++largeCoins;
        }
    }
}

// Works on the value of the drop, not on the number of coins. With values 1, 5 and 10, a drop of 4
// small, 2 medium and 1 large is worth 24; a multiplier of 1.5 adds 12, as one large and two small
// coins. A multiplier of 0.5 takes the same coins away.
void CollectibleSource::applyCoinsMultiplier() {
    const float multiplier =
        coinSource == CoinsSources::SOURCE_ENEMY ? coinsMultiplierFromEnemies : coinsMultiplierFromObjectives;
    const auto total = static_cast<float>(smallCoinsValue * smallCoins + mediumCoinsValue * mediumCoins +
                                          largeCoinsValue * largeCoins);
    const float surplus = total * multiplier - total;

    // Largest coins first. What is left over, being less than a small coin, is dropped.
    int remainder = toInt(std::abs(surplus));
    const auto coinsWorth = [&](int value) {
        // A size without a value is passed over, which avoids a division by zero and leaves the
        // remainder to the next size.
        if (value < 1) return 0;
        const int coins = remainder / value;
        remainder %= value;
        return surplus > 0 ? coins : -coins;
    };
    // The three calls share `remainder`, so their order matters.
    const int large = coinsWorth(largeCoinsValue);
    const int medium = coinsWorth(mediumCoinsValue);
    const int small = coinsWorth(smallCoinsValue);
    // Summed in 64 bits, since counts that each fit an int may not fit together. The counts change
    // only after the check, so a drop that is too big stays as drawn.
    const std::int64_t pickups = std::int64_t{smallCoins} + mediumCoins + largeCoins + large + medium + small;
    if (pickups > kMostPickupsOfADrop) return;
    largeCoins += large;
    mediumCoins += medium;
    smallCoins += small;
}

void CollectibleSource::spawnCollectible(Ref<SceneObject> container, Vec3 centre, PoolIds poolId) {
    const Ref<SceneObject> pickup = makePickup(poolId, centre + Vec3::up() * kBurstHeight);
    const float sidewaysX = drawSidewaysImpulse();
    launch(pickup, container, {sidewaysX, kUpwardImpulse, drawSidewaysImpulse()});
}

// The pickup must carry both a `CollectibleHandler` and a `RigidBody`, which are used without a
// check.
void CollectibleSource::launch(const Ref<SceneObject>& pickup, Ref<SceneObject> container, Vec3 impulse) const {
    CollectibleHandler& handler = *pickup->find<CollectibleHandler>();
    handler.coinSource = coinSource;
    handler.currencyType = currencyType;

    RigidBody& body = *pickup->find<RigidBody>();
    // A pickup from the pool may still have the speed of its last use, which the impulse would add
    // to.
    body.setVelocity({});
    body.addImpulse(impulse);
    pickup->setParent(container);
}

Ref<SceneObject> CollectibleSource::makePickup(PoolIds poolId, Vec3 position) const {
    // Has to come before the pool is asked: the gems' pool is not made until their first drop.
    // Later calls for the same id return at once.
    if (CollectiblePooler) CollectiblePooler->PoolInit(poolId);
    Ref<SceneObject> pickup = PoolConfig::getFromPool(poolId);
    if (!pickup) {
        pickup = instantiate(loadTemplate(templateOf(poolId)));
        // This copy came from the template and has no pool to go back to, so it must be destroyed
        // once it is done with.
        pickup->find<CollectibleHandler>()->DestroyInstedOfDisabling = true;
    }
    pickup->setPosition(position);
    pickup->setRotation(object().rotation());
    return pickup;
}

}  // namespace corvane
