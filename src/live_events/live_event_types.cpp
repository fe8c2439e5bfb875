/*
 * Hands the live-event types to the engine's type registry in one call: level configs, controllers
 * and the screen parts that show events and their results.
 */
#include "live_events/live_event_types.h"

#include "live_events/horde_mode_controller.h"
#include "live_events/live_event.h"
#include "live_events/live_event_chest_switch_handler.h"
#include "live_events/live_event_match_controllers.h"
#include "live_events/live_event_results_screen.h"
#include "live_events/live_event_tile.h"
#include "live_events/live_events_controller.h"
#include "live_events/live_events_panel_handler.h"
#include "live_events/reward_progress_bar.h"

namespace corvane {

void registerLiveEventTypes() {
    // RewardProgressBar is in the list although it adds no fields and no `describe` of its own, so
    // having nothing to describe is no reason to leave a type out.
    registerTypes<LiveEventLevelConfig, HordeLevelConfig, CoopEventLevelConfig, VersusLiveEventLevelConfig,
                  LiveEventsController, HordeModeController, BossFightEventController, CoopEventController,
                  VersusModeController, LiveEventResultsScreen, LiveEventsPanelHandler, LiveEventTile,
                  RewardProgressBar, LiveEventChestSwitchHandler>();
}

}  // namespace corvane
