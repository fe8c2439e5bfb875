#include "enemies/enemy_config.h"

#include "engine/ui/sprite.h"

namespace corvane {

void EnemySpecs::describe(Type<EnemySpecs>& row) {
    row.base<IListItem>();
    DESCRIBE_FIELDS(row, weight, planet, xp, expCurve, type, levelLock, description, icon, HologramIndicatorTemplate,
                    spawnInSpaceBase, spaceBaseLevelLock);
}

}  // namespace corvane
