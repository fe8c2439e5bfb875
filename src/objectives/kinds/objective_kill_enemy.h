#pragma once

#include "enemies/boss/boss_fight_config.h"
#include "enemies/enemy_config.h"
#include "objectives/standard_objective.h"

namespace corvane {

class HealthHandler;

/// Kill one enemy, which appears when the objective starts. The objective's object rides on it until it dies, so that
/// the arrow follows.
class ObjectiveKillEnemy : public Component, public StandardObjective {
public:
    static void describe(Type<ObjectiveKillEnemy>& type);

    std::string GetName() const override { return ObjectiveName; }

    void SetActive() override;
    bool IsFinished() const override;
    float GetProgress() const override;
    void DebugFinish() override;
    float GetCaptureRange() const override { return kCaptureRange; }
    Vec3 GetCapturePosition() const override { return object().position(); }
    bool isFailed() const { return false; }

protected:
    /// None, after logging why, when the content has no such enemy. The objective then counts as done.
    virtual Ref<SceneObject> createEnemy() = 0;

    /// From its pool, or else a copy of its template. Both count it as spawned, and give none for a missing template.
    static Ref<SceneObject> spawnEnemy(EnemyIds id);
    static Ref<SceneObject> spawnEnemy(std::string_view resourcePath);

private:
    static constexpr float kCaptureRange = 3;

    void enemyKilled();

    int fixedExperience() const override { return objectiveExp; }
    const Curve& experienceByLevel() const override { return expCurve; }

    /// A text key.
    std::string ObjectiveName;
    int objectiveExp = 0;
    /// Further experience, by the player's level.
    Curve expCurve;

    Ref<HealthHandler> _enemyHealthHandler;
    bool _enemyKilled = false;
};

/// Kill the mission's boss.
class ObjectiveKillBoss : public ObjectiveKillEnemy {
public:
    static void describe(Type<ObjectiveKillBoss>& type);

private:
    Ref<SceneObject> createEnemy() override;
};

/// Kill an elite of the planet, which guards its spot. Unless it is a fearsome kind already, it has minions.
class ObjectiveKillElite : public ObjectiveKillEnemy {
public:
    static void describe(Type<ObjectiveKillElite>& type);

private:
    Ref<SceneObject> createEnemy() override;
    static void spawnMinions(EnemyIds id, int count, SceneObject& guarded, float radius);

    corvane::EnemyType EnemyType = corvane::EnemyType::ENEMY_TYPE_SCOUT;
    /// It gets one of these.
    std::vector<BossActionContainer> EliteActions;
};

}  // namespace corvane
