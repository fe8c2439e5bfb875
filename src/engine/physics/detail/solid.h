#pragma once

#include <LinearMath/btTransform.h>

#include <optional>

#include "engine/physics/detail/aabb.h"

class btConcaveShape;

namespace corvane::physics {

/// A shape placed in the world, in the form that casts and overlap tests want: triangles, or a core box padded by a
/// radius. That one form is a point (a ray's tip), a sphere, a capsule or a box, depending on which sizes are zero.
struct Solid {
    btTransform pose = btTransform::getIdentity();
    btVector3 core{0, 0, 0};  ///< Half extents.
    float radius = 0;
    const btConcaveShape* triangles = nullptr;

    static Solid sphere(const btVector3& centre, float radius);
    Aabb bounds() const;
    /// For one shape at two times: whether it fills the same space, as a capsule that spins about its axis does.
    bool liesAs(const Solid& other) const;
};

/// Where two solids are nearest. The point is on the second one and the normal leads from it to the first.
struct Gap {
    float distance = 0;  ///< Zero or less when they overlap; point and normal are then only rough.
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 1, 0};
};

struct SweepHit {
    float distance = 0;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 1, 0};
};

/// The gap between the solids if it is no wider than `reach`. Two meshes never touch.
std::optional<Gap> touch(const Solid& first, const Solid& second, float reach);

/// Where a convex solid that travels along a unit direction first meets the target. It misses a target that it starts
/// in, and passes through triangles from behind.
std::optional<SweepHit> sweep(const Solid& moving, const btVector3& direction, float length, const Solid& target);

}  // namespace corvane::physics
