#pragma once

#include <vector>

#include "state/util/scene_singleton.h"

namespace corvane {

/// Decides once in a mission whether the treasure goblin comes, and brings it in a few seconds later.
class GoblinSpawner : public SceneSingleton<GoblinSpawner> {
public:
    static void describe(Type<GoblinSpawner>& type);

    /// Rolls the chance. The goblin comes once at most, and never in a live event or during the tutorial.
    void TryToSpawnGoblin(float delay);

    /// From 0 to 1. Remote configuration may replace it at the start.
    float spawnPercent = 1;

private:
    void onStart() override;

    void measureGoblin();
    Routine spawnAfter(float delay);
    void initializeGoblin(SceneObject& goblin);
    /// False when there is no open floor, neither around the spawner nor around the hero.
    bool setSpawnPosition(SceneObject& enemy);
    std::vector<Vec3> drawSpawnRing() const;

    bool spawnAroundPlayer = true;
    /// The room that it needs besides its own size.
    float spawnRadius = 1;
    bool canBeSpawnOnBossFight = true;
    float minSpawnDistance = 5;
    float maxSpawnDistance = 5;
    float minSpawnDelay = 3;
    float maxSpawnDelay = 5;
    float healthMultiplier = 1;
    int exp = 5;
    Ref<SceneObject> goblinTemplate;

    Ref<SceneObject> _goblin;
    float _largestColliderRadius = 0;
    bool goblinWasAlreadySpawnedOnMission = false;
};

}  // namespace corvane
