#pragma once

#include "enemies/boss/boss_action.h"
#include "engine/core/color.h"

namespace corvane {

class LineRenderer;

/// Marks the spot where the hero stands with a line and a widening circle, and then blasts it.
class LaserAttackAction : public BossAction {
public:
    static void describe(Type<LaserAttackAction>& type);

    void Initialize() override { createPool(ProjectileId); }

private:
    void onStart() override;
    Ref<LineRenderer> makeLine();
    Routine markAndBlast();
    void drawMark(float progress) const;
    void blast() const;

    /// For both the line and the circle.
    Ref<SceneObject> LineTemplate;
    Color LineColor;
    float ExpandingDuration = 0;
    float EndRadius = 0;
    /// The difficulty does not scale it.
    float Damage = 0;
    /// The explosion.
    PoolIds ProjectileId = PoolIds::POOLED_SCALEABLE_EXPLOSION;

    Ref<LineRenderer> line;
    Ref<LineRenderer> circle;
    Vec3 radiusPosition;
};

}  // namespace corvane
