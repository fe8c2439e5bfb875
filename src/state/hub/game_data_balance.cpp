/*
 * Works out how hard a mission is and what it pays from the designer's curves and limits. The
 * factors on enemy health and damage follow the difficulty manager's curve plus a shift from the
 * profile, both for the running mission; limits, group sizes, intervals and durations follow a
 * linear ramp over the index a caller passes. setUpBalance must run before the enemy factors are
 * asked for, since it fetches the manager they read.
 */
#include <cmath>

#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "level/difficulty/difficulty_manager.h"
#include "state/game_data.h"
#include "state/profile/player_data.h"

namespace corvane {
namespace {

constexpr int kExampleLevels[] = {1, 2, 3, 5, 7, 10, 15, 20};

/// The factor, or none when it is no number or not above 0, which would leave enemies without health, or have their
/// hits heal. Remote values that lead there are refused where they are read; this also catches their products that
/// overflow.
float usableFactor(float factor) { return std::isfinite(factor) && factor > 0 ? factor : 1; }

}  // namespace

void DifficultyExample::describe(Type<DifficultyExample>& type) {
    DESCRIBE_FIELDS(type, level, enemiesLimit, smallEnemiesPerWave, smallEnemiesPerGroup, largeEnemiesPerWave,
                    waveInterval, spawnerPauseDuration);
}

void GameDataBalance::describe(Type<GameDataBalance>& type) {
    DESCRIBE_FIELDS(type, enemiesLimitCurve, smallEnemiesPerWaveCurve, largeEnemiesPerWaveCurve,
                    smallEnemiesPerGroupCurve, waveIntervalCurve, spawnerPauseDurationCurve, _difficultyMaxedAtLevel,
                    _baseEnemyLimit, _maxEnemyLimit, _baseLargeEnemyPercentageOfLimit, _maxLargeEnemyPercentageOfLimit,
                    _maxGroupSizeIncrease, _maxIntervalReduction, _maxDurationIncrease, bossCoinRewardAtLevel,
                    coinsValueAtPlayerLevels, _itemBoxCost, _unlockRestModifier, _allowedPreviousLevels,
                    _lightDirectionForShadows);
    DESCRIBE_STATE(type, _examples);
}

// Appends without clearing, so a second call would list each example twice.
void GameDataBalance::setUpBalance() {
    _difficultyManager = hub().find<DifficultyManager>();
    for (const int number : kExampleLevels) {
        // The curves run by mission index: mission 1 is sampled at 0, mission 20 at 19.
        const auto index = static_cast<float>(number - 1);
        _examples.push_back({.level = "LEVEL" + toText(number),
                             .enemiesLimit = toInt(enemiesLimitCurve.evaluate(index)),
                             .smallEnemiesPerWave = toInt(smallEnemiesPerWaveCurve.evaluate(index)),
                             .smallEnemiesPerGroup = toInt(smallEnemiesPerGroupCurve.evaluate(index)),
                             .largeEnemiesPerWave = toInt(largeEnemiesPerWaveCurve.evaluate(index)),
                             .waveInterval = waveIntervalCurve.evaluate(index),
                             .spawnerPauseDuration = spawnerPauseDurationCurve.evaluate(index)});
    }
}

DifficultyData& GameDataBalance::GetDifficultyData() { return profile().difficultyData; }

float GameDataBalance::getDifficultyCurveMultiplier() const {
    const int missionNumber = hub().getSessionLevel() + 1;
    return _difficultyManager->getDifficultyCurveValue(missionNumber) +
           profile().difficultyData.GetPerformanceDifficultyModifier(missionNumber);
}

// A curve multiplier of 0.5 and a health multiplier of 2 give 1 + 0.5 * 2 = 2; with -4 instead of
// 2 the sum is -1, and usableFactor returns 1.
float GameDataBalance::getHealthDifficultyMultiplier() const {
    return usableFactor(1 + getDifficultyCurveMultiplier() * _difficultyManager->GetHealthCurveMultiplier());
}

float GameDataBalance::getDamageDifficultyMultiplier() const {
    return usableFactor(1 + getDifficultyCurveMultiplier() * _difficultyManager->GetDamageCurveMultiplier());
}

// With the maximum at level 20, level 5 gives 0.25 and level 30 gives 1. The casts matter: integer
// division would give 0 for each level from 0 to 19.
float GameDataBalance::getDifficultyModifier(int level) const {
    return level >= _difficultyMaxedAtLevel ? 1
                                            : static_cast<float>(level) / static_cast<float>(_difficultyMaxedAtLevel);
}

// Splits one limit between large and small enemies. With a limit rising from 10 to 30 and a large
// share from 0 to 0.5, difficulty 0.5 gives a limit of 20 and a share of 0.25: 5 large, 15 small.
int GameDataBalance::getEnemyCountLimit(int level, bool largeEnemies) const {
    const float difficulty = getDifficultyModifier(level);
    const float largeShare =
        lerpUnclamped(_baseLargeEnemyPercentageOfLimit, _maxLargeEnemyPercentageOfLimit, difficulty);
    const float limit =
        lerpUnclamped(static_cast<float>(_baseEnemyLimit), static_cast<float>(_maxEnemyLimit), difficulty);
    return toInt((largeEnemies ? largeShare : 1 - largeShare) * limit);
}

int GameDataBalance::getGroupSizeIncrease(int level) const {
    return toInt(getDifficultyModifier(level) * static_cast<float>(_maxGroupSizeIncrease));
}

// A maximum reduction of 0.5 leaves 0.75 of the interval at half difficulty.
float GameDataBalance::getRemainingIntervalModifier(int level) const {
    return 1 - getDifficultyModifier(level) * _maxIntervalReduction;
}

float GameDataBalance::getObjectiveDurationModifier(int level) const {
    return 1 + getDifficultyModifier(level) * _maxDurationIncrease;
}

int GameDataBalance::getBossCoinsAmountAtCurrentLevel() const {
    return roundToInt(bossCoinRewardAtLevel.evaluate(static_cast<float>(hub().getSessionLevel() + 1)));
}

CoinsValueAtPlayerLevel GameDataBalance::getCoinsValueFrequencies() const {
    const int playerLevel = hub().getPlayerLevel();
    // The cache is keyed by player level alone, so rows edited while the level stays the same go
    // unnoticed.
    if (playerLevel == getCoinsValueFrequencies_cachedPlayerLevel) return getCoinsValueFrequencies_cachedValue;
    CoinsValueAtPlayerLevel reached;
    for (const CoinsValueAtPlayerLevel& row : coinsValueAtPlayerLevels) {
        // Needs the ascending order: with rows for levels 1, 5 and 10, player level 7 stops at 10
        // and keeps the row for 5.
        if (row.PlayerLevel > playerLevel) break;
        reached = row;
    }
    getCoinsValueFrequencies_cachedValue = reached;
    getCoinsValueFrequencies_cachedPlayerLevel = playerLevel;
    return reached;
}

}  // namespace corvane
