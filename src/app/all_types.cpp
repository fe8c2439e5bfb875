/*
 * Gathers the type registration of the engine and of the game's modules into one call, to be made
 * before content that names those types is loaded. The engine comes first, then the script types
 * that are listed here directly, then one function for each module.
 */
#include "app/all_types.h"

#include "app/script/range_master.h"
#include "app/script/stage_props.h"
#include "backend/backend_types.h"
#include "base/base_types.h"
#include "campaign/campaign_types.h"
#include "combat/combat_types.h"
#include "devtools/devtools_types.h"
#include "enemies/enemy_types.h"
#include "engine/engine_types.h"
#include "leaderboards/leaderboard_types.h"
#include "level/level_types.h"
#include "level/map/map_types.h"
#include "live_events/live_event_types.h"
#include "objectives/objective_types.h"
#include "rewards/reward_types.h"
#include "services/service_types.h"
#include "shell/shell_types.h"
#include "shop/shop_types.h"
#include "skills/skill_types.h"
#include "state/state_types.h"
#include "ui/ui_types.h"

namespace corvane {

void registerAllTypes() {
    registerEngineTypes();
    // These types are registered by name here and not through a function of their own, so another
    // one of their kind has to join the list.
    registerTypes<RandomStart, RangeMaster, TriggerCounter>();
    registerServiceTypes();
    registerShellTypes();
    registerShopTypes();
    registerBackendTypes();
    registerMapTypes();
    registerStateTypes();
    registerUiTypes();
    registerSkillTypes();
    registerCombatTypes();
    registerEnemyTypes();
    registerLevelTypes();
    registerObjectiveTypes();
    registerCampaignTypes();
    registerRewardTypes();
    registerLeaderboardTypes();
    registerLiveEventTypes();
    registerBaseTypes();
    registerDevtoolsTypes();
}

}  // namespace corvane
