/*
 * Builds a boss table from a mission number by drawing an enemy of that mission's planet and one
 * action container from each group.
 */
#include "level/mission/boss_fights_generator.h"

#include <limits>

#include "campaign/model/galaxy_campaign.h"
#include "enemies/boss/action_conditions.h"
#include "enemies/boss/boss_action.h"
#include "enemies/enemy_config.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "state/game_data.h"

namespace corvane {

void BossFightsGenerator::describe(Type<BossFightsGenerator>& type) {
    DESCRIBE_FIELDS(type, BossActionsGoupA, BossActionsGoupB, BossActionsGoupC);
}

AssetRef<BossFightConfig> BossFightsGenerator::GenerateRandomBossFight(int missionNumber) const {
    const PlanetIds planet = GameData::Instance()->getCampaign()->GetPlanetType(missionNumber);
    // The draws below follow from this seed, and their order is part of the result: one more draw,
    // or another order, gives existing mission numbers different bosses.
    Random::seed(missionNumber);
    const std::vector<EnemyIds> ids = EnemyConfig::getEnemyIdsOnPlanet(planet, std::numeric_limits<int>::max());

    const AssetRef<BossFightConfig> config = makeAsset<BossFightConfig>();
    if (!ids.empty()) config->EnemyType = Random::pick(ids);
    for (const auto* group : {&BossActionsGoupA, &BossActionsGoupB, &BossActionsGoupC}) {
        // An empty group adds no container and uses up no draw.
        if (!group->empty()) config->ActionContainers.push_back(Random::pick(*group));
    }
    return config;
}

}  // namespace corvane
