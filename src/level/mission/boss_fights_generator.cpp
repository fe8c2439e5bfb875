#include "level/mission/boss_fights_generator.h"

#include "enemies/boss/boss_fight_config.h"
#include "engine/core/random.h"

namespace corvane {

AssetRef<BossFightConfig> BossFightsGenerator::GenerateRandomBossFight(int missionNumber) const {
    Random::seed(missionNumber);
    // TODO(enemies): draw the enemy from EnemyConfig::getEnemyIdsOnPlanet, then one action from each of
    // BossActionsGoupA, B and C.
    return makeAsset<BossFightConfig>();
}

}  // namespace corvane
