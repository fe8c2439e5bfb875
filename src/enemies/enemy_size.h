#pragma once

#include "engine/core/vector.h"

namespace corvane {

class SceneObject;

/// The scale of an enemy and the shape of its box collider, if it has one.
struct EnemySize {
    static EnemySize of(const SceneObject& enemy);

    /// `factor` times as large, with a collider that widens but keeps its height in the world.
    EnemySize grownBy(float factor) const;
    /// The unit registry's record follows, since ranges are measured to a unit's surface.
    void applyTo(SceneObject& enemy) const;

    Vec3 scale;
    Vec3 colliderSize;
    Vec3 colliderCenter;
};

}  // namespace corvane
