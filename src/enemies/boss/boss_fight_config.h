#pragma once

#include "enemies/enemy_ids.h"
#include "engine/data/asset.h"

namespace corvane {

/// A boss: the enemy it is made of, and what it can do.
class BossFightConfig : public Asset {
public:
    static void describe(Type<BossFightConfig>& type);

    EnemyIds EnemyType = EnemyIds::ENEMY_JUNGLE_INFANTRY;
    // TODO(enemies): ActionContainers, the table of weighted actions.
};

}  // namespace corvane
