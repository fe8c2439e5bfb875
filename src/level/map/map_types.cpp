/*
 * Registers the map's scene and asset types in one call; a new type has to join the list to be
 * registered with them.
 */
#include "level/map/map_types.h"

#include "level/map/ambience.h"
#include "level/map/level_config.h"
#include "level/map/level_generator.h"
#include "level/paths/pathfinder.h"
#include "level/pickups/collectible_spawn.h"

namespace corvane {

void registerMapTypes() {
    registerTypes<CollectibleSpawn, DecoPiece, FogShaderHelper, LevelAssets, LevelConfig, LevelGenerator, LevelPiece,
                  Pathfinder, SpawnPosition>();
}

}  // namespace corvane
