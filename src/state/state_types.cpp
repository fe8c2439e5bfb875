/*
 * Registers three state types, two of them configurations, in a single call.
 */
#include "state/state_types.h"

#include "state/config/color_config.h"
#include "state/config/pool_config.h"
#include "state/game_data.h"

namespace corvane {

void registerStateTypes() { registerTypes<GameData, ColorConfig, PoolConfig>(); }

}  // namespace corvane
