/*
 * Rebuilds or partly zeroes the session record: a field added to the struct is wiped by `reset`
 * unless named there, but by `clearCounts` only when listed.
 */
#include "state/session_data.h"

namespace corvane {

// The right side is built from the old values before it is assigned, so these four fields survive.
void SessionData::reset() {
    *this = {.mission = mission,
             .bossFightConfig = bossFightConfig,
             .isPlayingPreviousCompletedLevel = isPlayingPreviousCompletedLevel,
             .finalPlayerHealthPercentage = finalPlayerHealthPercentage};
}

void SessionData::clearCounts() {
    mandatoryObjectivesXpAmount = mandatoryObjectivesCoinsAmount = 0;
    optionalObjectivesXpAmount = optionalObjectivesCoinsAmount = 0;
    enemySpawnCount = enemyKillCount = enemyXpAmount = enemyCoinsAmount = 0;
    collectedGemCount = collectedCoinCount = collectedCrystalCount = 0;
    failureCountInCurrentMission = revives = earnedStars = 0;
    artifactCollected = false;
}

}  // namespace corvane
