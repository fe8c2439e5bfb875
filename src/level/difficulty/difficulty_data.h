#pragma once

#include "engine/data/type.h"

namespace corvane {

/// How well the player has done, chapter by chapter. Part of the profile.
struct DifficultyData {
    static void describe(Type<DifficultyData>& type);

    /// `performance` is the lowest share of health that the hero had in a won mission of the current chapter.
    void RegisterPlayerPerformance(float performance);
    void RegisterChapterFinished();
    /// What to add to the curve at that mission: more after good chapters, less after bad ones, at most half of it.
    float GetPerformanceDifficultyModifier(int missionNumber) const;

    int CurrentChapterNumber = 1;
    int CurrentChapterMissionAttempts = 0;
    float CurrentChapterAveragePerformance = 0;
    int AmountOfGoodChapters = 0;
    int AmountOfBadChapters = 0;
};

}  // namespace corvane
