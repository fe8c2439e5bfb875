#include "live_events/live_event_types.h"

#include "live_events/live_event.h"

namespace corvane {

void registerLiveEventTypes() {
    registerTypes<LiveEventLevelConfig, HordeLevelConfig, CoopEventLevelConfig, VersusLiveEventLevelConfig>();
}

}  // namespace corvane
