/*
 * Averages the player's performance over the current chapter, sorts the finished chapter as good,
 * bad or neither, and turns the two counts into a shift of the difficulty curve. Thresholds and
 * weights come from the difficulty manager. Finishing a chapter clears the average for the next
 * one.
 */
#include "level/difficulty/difficulty_data.h"

#include "engine/scene/describe.h"
#include "level/difficulty/difficulty_manager.h"
#include "state/game_data.h"

namespace corvane {

void DifficultyData::describe(Type<DifficultyData>& type) {
    DESCRIBE_FIELDS(type, CurrentChapterNumber, CurrentChapterMissionAttempts, CurrentChapterAveragePerformance,
                    AmountOfGoodChapters, AmountOfBadChapters);
}

void DifficultyData::RegisterPlayerPerformance(float performance) {
    // An average of 0.6 over 2 attempts and a new 0.9 make 2.1, and divided by 3 that is 0.7. The
    // count is raised first, so the divisor is at least 1.
    const float total = CurrentChapterAveragePerformance * CurrentChapterMissionAttempts + performance;
    CurrentChapterAveragePerformance = total / ++CurrentChapterMissionAttempts;
}

void DifficultyData::RegisterChapterFinished() {
    const Ref<DifficultyManager> manager = GameData::Instance()->GetDifficultyManager();
    // An average exactly on a threshold counts as neither.
    if (CurrentChapterAveragePerformance > manager->PlayerTargetPerformanceMax) {
        ++AmountOfGoodChapters;
    } else if (CurrentChapterAveragePerformance < manager->PlayerTargetPerformanceMin) {
        ++AmountOfBadChapters;
    }
    ++CurrentChapterNumber;
    CurrentChapterMissionAttempts = 0;
    CurrentChapterAveragePerformance = 0;
}

float DifficultyData::GetPerformanceDifficultyModifier(int missionNumber) const {
    const Ref<DifficultyManager> manager = GameData::Instance()->GetDifficultyManager();
    // With a curve value of 3 the limit is 1.5: four good chapters weighing 0.5 each would add 2
    // and are cut to 1.5.
    const float limit = manager->getDifficultyCurveValue(missionNumber) / 2;
    const float modifier = AmountOfGoodChapters * manager->GoodSectorPerformanceMultiplier -
                           AmountOfBadChapters * manager->BadSectorPerformanceMultiplier;
    return clamp(modifier, -limit, limit);
}

}  // namespace corvane
