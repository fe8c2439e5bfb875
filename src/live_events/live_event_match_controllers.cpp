/*
 * Describes the three match controllers by their debug end methods alone, as they declare no
 * fields of their own.
 */
#include "live_events/live_event_match_controllers.h"

#include "engine/scene/describe.h"

namespace corvane {

void BossFightEventController::describe(Type<BossFightEventController>& type) { DESCRIBE_METHODS(type, debugEndEvent); }
void CoopEventController::describe(Type<CoopEventController>& type) { DESCRIBE_METHODS(type, DebugEndCoop); }
void VersusModeController::describe(Type<VersusModeController>& type) { DESCRIBE_METHODS(type, DebugEnd); }

}  // namespace corvane
