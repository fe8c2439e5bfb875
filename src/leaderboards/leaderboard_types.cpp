/*
 * Hands nine classes to the type registry in one call, bots, panels and showcases alike. They are
 * template arguments, so a further class needs its name in the list and its header included.
 */
#include "leaderboards/leaderboard_types.h"

#include "engine/scene/describe.h"
#include "leaderboards/ghost_ai.h"
#include "leaderboards/ghost_beacon.h"
#include "leaderboards/ghost_controller.h"
#include "leaderboards/ghost_handler.h"
#include "leaderboards/ghost_movement_handler.h"
#include "leaderboards/local_leaderboard_handler.h"
#include "leaderboards/rank_up_reward_panel.h"
#include "leaderboards/showcase_handlers.h"

namespace corvane {

void registerLeaderboardTypes() {
    registerTypes<GhostAI, GhostBeacon, GhostController, GhostHandler, GhostMovementHandler, RankUpRewardPanel,
                  LocalLeaderboardHandler, Currency3DHandler, Chests3DHandler>();
}

}  // namespace corvane
