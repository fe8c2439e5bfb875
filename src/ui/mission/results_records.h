#pragma once

namespace corvane {

struct OwedMissionResults;

// What the results of a campaign mission add to trophies, achievements and the difficulty.

/// From objectives and enemies, before any multiplier.
int missionCoins();

void checkCoinTrophies();
/// For when the player leaves the results.
void checkTrophies(bool isSuccess);
/// After a victory: the player's performance and, on its last planet, the end of the chapter.
void recordChapterProgress(int missionNumber, bool completedFirstTime, float lowestHealth);

/// The running mission's star conditions, in the order of the results' flags, as they stand.
struct StarVerdicts {
    bool isNew(int flag) const { return (newStars >> flag & 1) != 0; }

    /// Bit k for each flag k won now whose star the profile does not hold yet.
    int newStars = 0;
    int newCount = 0;
    int oldCount = 0;
    /// A boss fight that the new stars make up to all three.
    bool completesBossFight = false;
};
StarVerdicts judgeStars();

/// What the results of the running mission, just won, are to pay.
OwedMissionResults missionResultsOwed(int xp);
/// Pays the results left owed, by a run that ended or a scene that went while they showed, as they would have.
void payMissionResultsOwed();

}  // namespace corvane
