#pragma once

#include "combat/movement/movement_handler.h"
#include "combat/projectiles/bullet_handler.h"

namespace corvane {

/// Where boss fire flies, and is aimed.
inline constexpr float kBulletHeight = 0.5f;

/// About the vertical axis, clockwise seen from above.
inline Vec3 turned(Vec3 direction, float degrees) { return Quat::angleAxis(degrees, Vec3::up()) * direction; }

/// The level unit vector that many degrees clockwise from +z.
inline Vec3 bearing(float degrees) { return turned(Vec3::forward(), degrees); }

/// Sends a bullet through a point or after an object. Does nothing without a bullet, or to one that has no mover.
template <class Target>
void aim(Ref<BulletHandler> bullet, Target target) {
    if (bullet && bullet->getMovementHandler()) bullet->setTarget(target);
}

/// A point so far off that it only gives a direction.
inline Vec3 farAlong(Vec3 from, Vec3 direction) {
    constexpr float kDistance = 50;
    return (from + direction * kDistance).withY(kBulletHeight);
}

}  // namespace corvane
