#pragma once

#include "engine/core/curve.h"
#include "level/pickups/coins_value_at_player_level.h"
#include "state/hub/accessor_family.h"

namespace corvane {

class DifficultyManager;
struct DifficultyData;

/// What the spawner's curves come to at one level, for a designer to read in the inspector.
struct DifficultyExample {
    static void describe(Type<DifficultyExample>& type);

    std::string level;
    int enemiesLimit = 0;
    int smallEnemiesPerWave = 0;
    int smallEnemiesPerGroup = 0;
    int largeEnemiesPerWave = 0;
    float waveInterval = 0;
    float spawnerPauseDuration = 0;
};

/// The designer's numbers for how hard a mission is and what it pays. A `level` here is a mission index.
class GameDataBalance : public AccessorFamily<GameDataBalance> {
public:
    static void describe(Type<GameDataBalance>& type);

    Ref<DifficultyManager> GetDifficultyManager() const { return _difficultyManager; }
    DifficultyData& GetDifficultyData();

    /// The curve at the running mission, shifted by how well the player has been doing.
    float getDifficultyCurveMultiplier() const;
    /// The factors on enemy health and damage in the running mission.
    float getHealthDifficultyMultiplier() const;
    float getDamageDifficultyMultiplier() const;

    /// Rises from 0 to 1 over the campaign; the four below follow it.
    float getDifficultyModifier(int level) const;
    int getEnemyCountLimit(int level, bool largeEnemies) const;
    int getGroupSizeIncrease(int level) const;
    float getRemainingIntervalModifier(int level) const;
    float getObjectiveDurationModifier(int level) const;

    int getBossCoinsAmountAtCurrentLevel() const;
    /// The row for the player's level; all zero when there is none.
    CoinsValueAtPlayerLevel getCoinsValueFrequencies() const;

    int getItemBoxCost() const { return _itemBoxCost; }
    float getUnlockRestModifier() const { return _unlockRestModifier; }
    int getAllowedPreviousLevels() const { return _allowedPreviousLevels; }
    /// For tests of what lies in shadow; it does not turn the shadows that are drawn.
    Vec3 getLightDirectionForShadows() const { return _lightDirectionForShadows; }

    /// By mission index, for spawners without curves of their own.
    Curve enemiesLimitCurve;
    Curve smallEnemiesPerWaveCurve;
    Curve largeEnemiesPerWaveCurve;
    Curve smallEnemiesPerGroupCurve;
    Curve waveIntervalCurve;
    /// Seconds of calm after each completed objective.
    Curve spawnerPauseDurationCurve;

    /// The defaults of the remote factors on enemies in matches with bot players.
    float multiplayerEnemyHealthScale = 1;
    float multiplayerEnemyDamageScale = 1;

protected:
    void setUpBalance();

private:
    int _difficultyMaxedAtLevel = 1;
    int _baseEnemyLimit = 0;
    int _maxEnemyLimit = 0;
    float _baseLargeEnemyPercentageOfLimit = 0;
    float _maxLargeEnemyPercentageOfLimit = 0;
    int _maxGroupSizeIncrease = 0;
    float _maxIntervalReduction = 0;
    float _maxDurationIncrease = 0;
    /// By mission number.
    Curve bossCoinRewardAtLevel;
    /// Ascending by player level.
    std::vector<CoinsValueAtPlayerLevel> coinsValueAtPlayerLevels;
    int _itemBoxCost = 0;
    float _unlockRestModifier = 0;
    int _allowedPreviousLevels = 0;
    Vec3 _lightDirectionForShadows;

    Ref<DifficultyManager> _difficultyManager;
    std::vector<DifficultyExample> _examples;
    /// The row last found, and the player level it was found for; no player is at level 0.
    mutable CoinsValueAtPlayerLevel getCoinsValueFrequencies_cachedValue;
    mutable int getCoinsValueFrequencies_cachedPlayerLevel = 0;
};

}  // namespace corvane
