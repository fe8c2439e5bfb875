/*
 * Enters the level module's types in the type registry: a handful are named here directly, and the
 * session, pickup and tool types follow through registration functions of their own.
 */
#include "level/level_types.h"

#include "level/difficulty/difficulty_manager.h"
#include "level/mission/boss_fights_generator.h"
#include "level/mission/missions_generator.h"
#include "level/pickups/pickup_types.h"
#include "level/session/level_info.h"
#include "level/session/session_types.h"
#include "level/stars/star_condition_script.h"
#include "level/tools/tool_types.h"

namespace corvane {

void registerLevelTypes() {
    registerTypes<LevelInfo>();
    registerTypes<DifficultyManager, Mission, MissionsGenerator, BossFightsGenerator, StarConditionScript>();
    registerSessionTypes();
    registerPickupTypes();
    registerLevelToolTypes();
}

}  // namespace corvane
