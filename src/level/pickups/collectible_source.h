#pragma once

#include "engine/scene/component.h"
#include "state/game_currency.h"

namespace corvane {

/// Drops coins or gems when its unit dies, or when asked.
class CollectibleSource : public Component {
public:
    void spawnCollectibles(Ref<SceneObject> container, Vec3 centre);

    int minSpawnCount = 1;
    int maxSpawnCount = 1;
    float dropChance = 1;
    CoinsSources coinSource = CoinsSources::SOURCE_ENEMY;
    GameCurrency currencyType = GameCurrency::COINS;
};

}  // namespace corvane
