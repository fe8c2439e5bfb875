#pragma once

#include "engine/core/vector.h"

namespace corvane {

/// Leading a target that keeps its velocity.
struct ShootInterception {
    /// Where to aim; the target's position when the shot cannot catch it.
    static Vec3 FirstOrderIntercept(Vec3 shooterPosition, Vec3 shooterVelocity, float shotSpeed, Vec3 targetPosition,
                                    Vec3 targetVelocity);
    /// Seconds until the shot meets the target; 0 when it never does, or the target stands still.
    static float FirstOrderInterceptTime(float shotSpeed, Vec3 relativePosition, Vec3 relativeVelocity);
};

}  // namespace corvane
