/*
 * Registers the level tools' component types in one call. TerrainStreamer is left out, since its
 * protected constructor leaves it usable only as a base.
 */
#include "level/tools/tool_types.h"

#include "engine/scene/describe.h"
#include "level/tools/lava_splash_generator.h"
#include "level/tools/mesh_combiners.h"
#include "level/tools/mesh_tools.h"
#include "level/tools/terrain_generator.h"
#include "level/tools/terrain_streamers.h"

namespace corvane {

void registerLevelToolTypes() {
    registerTypes<CombineChildrenPrime, MeshCombine, MeshTools, TerrainCacheManager, TerrainGenerator, TerrainManager,
                  VFX_lavaSplashGenerator>();
}

}  // namespace corvane
