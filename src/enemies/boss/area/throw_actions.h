#pragma once

#include "enemies/boss/boss_action.h"

namespace corvane {

/// What throwing bombs and grenades has in common. The explosive's own template decides its flight, fuse and blast.
class ThrowAction : public BossAction {
public:
    static void describe(Type<ThrowAction>& type);

    void Initialize() override { createPool(ProjectileId); }

protected:
    explicit ThrowAction(PoolIds explosive) : ProjectileId(explosive) {}

    /// At a point within `scatter` of the target. It passes through everything for `ghostSeconds`, to get clear of
    /// the thrower.
    void throwExplosive(Vec3 from, float scatter, float ghostSeconds) const;

private:
    PoolIds ProjectileId;
};

/// Throws the "Bomb" that the boss carries, on any event of his throwing clip. A new one grows in his hand.
class BombThrowAction : public ThrowAction {
public:
    static void describe(Type<BombThrowAction>& type);
    BombThrowAction() : ThrowAction(PoolIds::POOLED_BOSS_BOMB) {}

    void AnimationEvent(std::string_view name) override;

private:
    void onStart() override;

    Ref<SceneObject> bombPosition;
};

/// Lobs grenades, one after another, from above the boss.
class GrenadeThrowAction : public ThrowAction {
public:
    static void describe(Type<GrenadeThrowAction>& type);
    GrenadeThrowAction() : ThrowAction(PoolIds::POOLED_TIMED_GRENADE) {}

private:
    void onStart() override { run(throwGrenades()); }
    Routine throwGrenades();

    int NumberOfThrows = 3;
    float ThrowInterval = 1;
};

}  // namespace corvane
