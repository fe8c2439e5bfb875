/*
 * Compares the session's event with a given type, and ends a match through the level's own win or
 * the hero's health.
 */
#include "live_events/live_event_match.h"

#include "combat/health/health_handler.h"
#include "level/session/level_controller.h"
#include "live_events/live_event.h"
#include "state/game_data.h"

namespace corvane {

bool isLiveEventOfType(std::string_view eventType) {
    const Ref<GameData> hub = GameData::Instance();
    // The order matters: the event is read only once a live-event session is certain.
    return hub && hub->isLiveEventSession() && hub->getSessionLiveEvent()->eventType == eventType;
}

void endLiveEventMatch(bool success) {
    const Ref<LevelController> level = LevelController::Instance();
    if (!level) return;
    if (success) return level->completeMission();
    level->player->find<HealthHandler>()->setHealth(0);
}

}  // namespace corvane
