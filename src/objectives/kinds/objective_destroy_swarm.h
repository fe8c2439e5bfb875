#pragma once

#include "objectives/bomb_objective.h"

namespace corvane {

/// Lure the swarm out of its nest, kill it, and then bomb the nest. The spawner needs a finite number of waves, and the
/// circle starts with `canBeDeactivated` off.
class ObjectiveDestroySwarm : public BombObjective {
public:
    static void describe(Type<ObjectiveDestroySwarm>& type);

    std::string GetName() const override { return "OBJECTIVE_DESTROY_NEST"; }
    void SetActive() override;
    /// The share of the swarm that is dead.
    float GetProgress() const override;

private:
    void onCreate() override;
    void onUpdate() override;
    void onBlownUp() override;

    void outside();
    void inside();
    void showPlanting();

    int fixedExperience() const override { return objectiveExp; }
    const Curve& experienceByLevel() const override { return expCurve; }
    const Ref<Image>& barFill() const override { return timerProgressFill; }

    int objectiveExp = 0;
    /// Further experience, by the player's level.
    Curve expCurve;
    Ref<Image> timerProgressFill;

    float bombPlantingTime = 5;
    Ref<SceneObject> nestPrefab;
    Ref<SceneObject> nestColapsedPrefab;

    std::string _textLureEnemies;
    std::string _textPlant;
    bool _enemiesKilledConfirmed = false;
    float _currentBombPlantingTime = 0;
};

}  // namespace corvane
