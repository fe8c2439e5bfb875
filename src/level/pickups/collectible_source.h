#pragma once

#include "engine/scene/component.h"
#include "state/config/pool_ids.h"
#include "state/game_currency.h"

namespace corvane {

class CollectibleSourcesPoolHandler;
class HealthHandler;

/// The most pickups that one drop makes. A remote coins multiplier that would take a drop past it is not applied to
/// that drop: a factor as large as a float allows would otherwise ask for more coins than there is memory for.
inline constexpr int kMostPickupsOfADrop = 10000;

/// Drops coins or gems when its unit dies, except in live events, or whenever it is told to. For a single drop, add
/// one, set its fields, call `spawnCollectibles` and remove it with `destroyNow`.
class CollectibleSource : public Component {
public:
    static void describe(Type<CollectibleSource>& type);

    /// One whole drop, which bursts out above `centre`. `container` becomes the parent of the pickups.
    void spawnCollectibles(Ref<SceneObject> container, Vec3 centre);
    void spawnOneCollectible(Ref<SceneObject> container, Vec3 centre);
    void onDeath();

    /// Pickups in a drop, both included. Remote configuration may add or take away coins.
    int minSpawnCount = 1;
    int maxSpawnCount = 1;
    float dropChance = 1;
    CoinsSources coinSource = CoinsSources::SOURCE_MANDATORY_OBJECTIVE;
    GameCurrency currencyType = GameCurrency::COINS;

private:
    void onCreate() override;
    void onEnable() override;
    void onDestroy() override { stopListeningForDeath(); }

    void stopListeningForDeath();
    void countCoins(int count);
    void applyCoinsMultiplier();
    void spawnCollectible(Ref<SceneObject> container, Vec3 centre, PoolIds poolId);
    Ref<SceneObject> makePickup(PoolIds poolId, Vec3 position) const;
    /// Hands the pickup this source's currency and sends it off.
    void launch(const Ref<SceneObject>& pickup, Ref<SceneObject> container, Vec3 impulse) const;

    /// What the multiplier reckons with. What a coin grants is up to its template.
    int smallCoinsValue = 1;
    int mediumCoinsValue = 5;
    int largeCoinsValue = 10;
    float coinsMultiplierFromObjectives = 1;
    float coinsMultiplierFromEnemies = 1;

    /// The current drop. A multiplier below 1 can make a count negative.
    int smallCoins = 0;
    int mediumCoins = 0;
    int largeCoins = 0;
    int gems = 0;

    Ref<HealthHandler> _healthHandler;
    Ref<CollectibleSourcesPoolHandler> CollectiblePooler;
};

}  // namespace corvane
