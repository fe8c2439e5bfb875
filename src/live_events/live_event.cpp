/*
 * Lists the fields by which live events and their maps are described, with the coop map adding its
 * spawn points to the base's.
 */
#include "live_events/live_event.h"

#include "engine/scene/describe.h"

namespace corvane {

void LiveEventLevelConfig::describe(Type<LiveEventLevelConfig>& type) {
    DESCRIBE_FIELDS(type, planetTypeId, levelSeed, decoPercentage, mapSize, levelPieces);
}

void CoopEventLevelConfig::describe(Type<CoopEventLevelConfig>& type) {
    type.base<LiveEventLevelConfig>();
    DESCRIBE_FIELDS(type, spawnersPositions);
}

void LiveEvent::describe(Type<LiveEvent>& type) {
    // The two timestamps and levelConfig are left out, being filled from the dates and mapConfig.
    DESCRIBE_FIELDS(type, eventType, tournamentId, eventLevel, startDate, endDate, mapConfig,
                    difficultyHealthMultiplier, difficultyDamageMultiplier, xpMultiplierForEnemies);
}

}  // namespace corvane
