#include "live_events/live_event_types.h"

#include "live_events/horde_mode_controller.h"
#include "live_events/live_event.h"
#include "live_events/live_events_controller.h"

namespace corvane {

void registerLiveEventTypes() {
    registerTypes<LiveEventLevelConfig, HordeLevelConfig, CoopEventLevelConfig, VersusLiveEventLevelConfig,
                  LiveEventsController, HordeModeController>();
}

}  // namespace corvane
