#pragma once

#include "enemies/boss/boss_action.h"

namespace corvane {

class LineRenderer;

/// Throws a fan of hooks. One that touches the hero reels him in, with his attack and his gear locked. A stop changes
/// nothing: the hooks run their course.
class HookAction : public BossAction {
public:
    static void describe(Type<HookAction>& type);

    void Initialize() override { createPool(ProjectileId); }

private:
    void onStart() override;

    void installAndStartHooks();
    void throwHook(Vec3 direction);
    void grab(Ref<LineRenderer> line) { runDetached(pull(line, &target())); }
    static Routine pull(Ref<LineRenderer> line, Ref<SceneObject> hero);

    /// For designers' reference only: the hooks come from the pool.
    Ref<SceneObject> Hook;
    float SpreadDistance = 20;
    float SpreadDuration = 0.5f;
    float ShrinkDuration = 0.5f;
    float GrabDistance = 0;
    /// Degrees between neighbouring hooks.
    float AngularSpread = 10;
    int HooksCount = 0;
    PoolIds ProjectileId = PoolIds::POOLED_HOOK;
};

}  // namespace corvane
