#pragma once

#include <initializer_list>
#include <vector>

#include "enemies/enemy_config.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace corvane {

class AIHandler;

/// Brings the planet's enemies in waves that grow with the mission index. One spawner feeds the whole mission, and
/// objectives carry their own. It starts switched off, and needs the enemy pools to exist by its start.
class EnemySpawner : public Component {
public:
    static void describe(Type<EnemySpawner>& type);

    /// Waves that have begun go on while it is off.
    void setActive(bool active) { _active = active; }
    bool isActive() const { return _active; }
    /// The next wave may start that many seconds from now. A negative time is ignored.
    void pauseSpawner(float pauseTime);
    /// Restarts the waves, and forgets the enemies that are alive.
    void reset();

    /// The share of a finite number of waves that has been killed.
    float getProgress() const;
    bool areAllEnemiesKilled() const { return getProgress() >= 1; }

    /// What its curves ask for at that mission index, before the limit and the planet's kinds have their say.
    void logSpawnerSettings(int level) const;

    /// False when there is no room on the ring around `origin`, or no enemy to be had.
    bool spawnEliteEnemy(Vec3 origin, float distance);
    /// Null for an empty list.
    static const EnemySpecs* getRandomWeightedEnemyFromList(const EnemyList& enemiesList);
    /// The running mission's rows of those types.
    static EnemyList getSpecsOfType(std::initializer_list<EnemyType> types);

    /// By mission index. One with fewer than two keys gives way to the hub's curve of the same name.
    Curve enemiesLimitCurve;
    Curve smallEnemiesPerWaveCurve;
    Curve largeEnemiesPerWaveCurve;
    Curve smallEnemiesPerGroupCurve;
    Curve waveIntervalCurve;

    /// Waves come up around the hero instead of the spawner, and enemies that fall far behind are removed.
    bool spawnAroundPlayer = false;
    /// The radii of the ring on which groups appear, and of one group.
    float spawnDistance = 5;
    float spawnRadius = 1;
    /// Scouts besides infantry, and elite kinds besides tanks.
    bool spawnTierTwoSmallEnemies = true;
    bool spawnTierTwoLargeEnemies = true;
    /// Negative for no end.
    int numberOfWaves = -1;
    /// Marks the enemies as a swarm, `enemyScale` times their size.
    bool showSkullIcon = false;
    float enemyScale = 1;
    /// The enemies guard the spawner's object.
    bool defendArea = false;
    /// One elite follows the start of the last wave; with endless waves it comes at once.
    bool spawnElite = false;
    float spawnEliteDistance = 0.5f;
    float healthMultiplier = 1;

protected:
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override { updateSpawnedEnemiesList(); }

    virtual Routine spawnEnemyAt(EnemyIds enemyId, Vec3 spawnPosition, float delay);
    virtual void spawnEnemiesAt(Vec3 origin, const EnemyList& enemiesList, int enemyCount);

private:
    /// One life of a pooled enemy.
    struct SpawnedEnemy {
        bool isGone() const;

        Ref<SceneObject> object;
        Ref<AIHandler> brain;
        int lifeNumber = 0;
    };

    void measureLargestEnemy();
    void evaluateCurves();
    int enemiesPerWave() const { return _smallEnemiesPerWave + _largeEnemiesPerWave; }
    bool hasStartedLastWave() const { return numberOfWaves >= 0 && _currentWaveNumber >= numberOfWaves; }
    bool isWaveDue() const;
    void startWave();
    Routine spawnEnemies(int smallEnemiesCount, int largeEnemiesCount);
    std::vector<Vec3> getSpawns(Vec3 origin, float distance, float radius) const;
    void initializeEnemy(SceneObject& enemy, Vec3 spawnPosition);
    void updateSpawnedEnemiesList();
    void startPlacing(Routine placement);

    bool _active = false;
    int _enemiesLimit = 0;
    int _smallEnemiesPerGroup = 0;
    int _smallEnemiesPerWave = 0;
    int _largeEnemiesPerWave = 0;
    float _waveInterval = 0;
    float _lastWaveStamp = 0;
    Ref<SceneObject> _player;
    EnemyList _smallEnemiesList;
    EnemyList _largeEnemiesList;
    float _largestColliderRadius = 1;

    std::vector<SpawnedEnemy> _spawnedEnemies;
    /// The waves and delayed spawns that are under way.
    std::vector<RoutineHandle> _placements;
    int _currentEnemiesCount = 0;
    int _spawnedEnemiesCount = 0;
    int _failedSpawnCount = 0;
    int _extraSpawnCount = 0;
    int _currentWaveNumber = 0;
};

}  // namespace corvane
