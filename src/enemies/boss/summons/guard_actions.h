#pragma once

#include "enemies/boss/boss_action.h"
#include "enemies/boss/boss_fight_config.h"

namespace corvane {

class Mesh;

/// Summons guards around the boss. Each has a slot: it is made once, and brought back whenever it is down.
class SpawnGuardsAction : public BossAction {
public:
    static void describe(Type<SpawnGuardsAction>& type);

protected:
    /// Finishes a guard that has just been made from the template.
    virtual void equip(SceneObject& guard) const = 0;
    virtual bool acceptsSpawnPoint(Vec3 /*point*/) const { return true; }
    /// Readies a guard that is about to come back.
    virtual void rearm(SceneObject& /*guard*/) const {}

    /// False when the slot's guard is still up, or there is no room for it.
    bool summonGuard(std::size_t slot);

    Ref<SceneObject> EnemyTemplate;
    std::vector<Ref<SceneObject>> guards;

private:
    Ref<SceneObject> makeGuard() const;

    Ref<SceneObject> TeleportEffect;
    /// All that a guard does.
    BossActionContainer GuardAction;
};

/// Waves of guards that run at the hero and explode. They keep coming while the boss does other things.
/// It needs its owner from the outset, so it cannot be a step of a sequence.
class SpawnKamikazeAction : public SpawnGuardsAction {
public:
    static void describe(Type<SpawnKamikazeAction>& type);

    void Initialize(Ref<SceneObject> owner) override;

private:
    void onStart() override;
    void equip(SceneObject& guard) const override;
    bool acceptsSpawnPoint(Vec3 point) const override;
    void rearm(SceneObject& guard) const override;

    Routine sendWaves();
    void callOffWaves() { isBossAlive = false; }

    int NumberOfKamikazesInWave = 0;
    int NumberOfWaves = 0;
    int WaveInterval = 0;
    float randomDelayInSpawn = 1;

    /// Not read from the boss's health, which is refilled at his death.
    bool isBossAlive = false;
};

/// A pair of guards that stay near the hero and shoot.
class SpawnRoyalGuardsAction : public SpawnGuardsAction {
public:
    static void describe(Type<SpawnRoyalGuardsAction>& type);

    void Initialize() override;

private:
    void onStart() override;
    void equip(SceneObject& guard) const override;

    /// A model with the template's bones.
    AssetRef<Mesh> AlternativeMesh;
    /// Always two, whatever content says.
    int NumberOfGuards = 0;
};

}  // namespace corvane
