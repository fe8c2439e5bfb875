#pragma once

namespace corvane {

// What the results of a campaign mission add to trophies, achievements and the difficulty.

/// From objectives and enemies, before any multiplier.
int missionCoins();

void checkCoinTrophies();
/// For when the player leaves the results.
void checkTrophies(bool isSuccess);
/// After a victory: the player's performance and, on its last planet, the end of the chapter.
void recordChapterProgress();

}  // namespace corvane
