#pragma once

#include "enemies/boss/boss_action.h"
#include "enemies/enemy_config.h"

namespace corvane {

/// Raises waves of the planet's ordinary enemies around the hero. A stop does not call them off.
class SpawnMobsAction : public BossAction {
public:
    struct Wave {
        static void describe(Type<Wave>& type);

        int MobsToSpawn = 0;
        float SpawnDistanceFromPlayer = 0;
        std::vector<EnemyType> EnemyTypes;
    };

    static void describe(Type<SpawnMobsAction>& type);

private:
    void onStart() override { runDetached(raiseWaves(&target())); }
    Routine raiseWaves(Ref<SceneObject> surrounded);

    std::vector<Wave> Waves;
    float BetweenWavesInterval = 0;
};

}  // namespace corvane
