// What a campaign mission tells analytics, attribution and the store's achievements as it goes.
#pragma once

namespace corvane {

void reportMissionStart();
/// Tells attribution how far the player has come.
void reportCareerProgress(int missionNumber);

/// Counts a boss towards the rookie and hunter achievements.
void recordBossForAchievements();
/// Counts the planet and the weapon towards the explorer and pragmatic achievements, whatever the outcome.
void recordMissionForAchievements();

}  // namespace corvane
