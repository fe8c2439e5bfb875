/*
 * Measures gaps between solids and finds where a moving solid first hits another. A solid is
 * either a box-shaped core, possibly flattened to a line or a point, rounded off by a radius, or a
 * surface of triangles. touch returns the narrowest gap within reach, and sweep repeats the same
 * gap queries along a path. Throughout, a gap's normal points from the second solid towards the
 * first, and its distance is negative when they overlap.
 */
#include "engine/physics/detail/solid.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace corvane::physics {
namespace {

constexpr float kHitTolerance = 1e-4f;
// A sweep that has not closed its gap after this many advances reports no hit.
constexpr int kMaxAdvances = 32;

btBoxShape coreShape(const Solid& solid) {
    btBoxShape shape({1, 1, 1});
    // Set directly because the constructor takes the library's margin off the size, while a core
    // has to keep its exact size, zero included.
    shape.setImplicitShapeDimensions(solid.core);
    return shape;
}

// Clamps the point to the core in the target's space. With a core of half extents 1 at the origin
// and no target radius, a point at (3, 0, 0) of radius 0.5 has its nearest core point at (1, 0,
// 0), so the gap is 2 - 0.5 = 1.5 and the normal is +x.
Gap gapToPoint(const btVector3& point, float radius, const Solid& target) {
    const btVector3 local = target.pose.invXform(point);
    btVector3 nearest = local;
    nearest.setMax(-target.core);
    nearest.setMin(target.core);
    const btVector3 away = target.pose.getBasis() * (local - nearest);
    const float length = away.length();
    // Inside the core no direction stands out, so the gap carries no normal, and its depth counts
    // the radii alone.
    if (length == 0) return {-radius - target.radius, point};
    const btVector3 normal = away / length;
    return {length - radius - target.radius, point - away + normal * target.radius, normal};
}

/// The library's distance query looks at shapes without their margins, which is what a core is.
Gap gapToShape(const Solid& solid, const btConvexShape& shape, const btTransform& pose, float radius) {
    const btBoxShape core = coreShape(solid);
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&core, solid.pose, &shape, pose, {0, 1, 0}, result) || result.distance <= 0) {
        return {-solid.radius - radius, solid.pose.getOrigin()};
    }
    // The library gives the normal in the first shape's space but the witness points in the
    // world's.
    const btVector3 normal = (solid.pose.getBasis() * result.normal).normalized();
    return {result.distance - solid.radius - radius, result.witnesses[1] + normal * radius, normal};
}

Gap convexGap(const Solid& first, const Solid& second) {
    // A core that is a point needs no iterative query. Only two cores with some extent, such as
    // two boxes or capsules, go to the library.
    if (first.core.isZero()) return gapToPoint(first.pose.getOrigin(), first.radius, second);
    if (!second.core.isZero()) return gapToShape(first, coreShape(second), second.pose, second.radius);
    const Gap reverse = gapToPoint(second.pose.getOrigin(), second.radius, first);
    // The reverse gap's point lies on the first solid; going along its normal by the distance
    // leads to the second one's surface.
    return {reverse.distance, reverse.point + reverse.normal * reverse.distance, -reverse.normal};
}

/// Calls `visit(const btTriangleShape&)` for the mesh's triangles near a box of the world; they are in the mesh's
/// space.
template <typename Visit>
void forTrianglesNear(const Solid& mesh, const Aabb& box, Visit visit) {
    struct Visitor : btTriangleCallback {
        explicit Visitor(Visit& function) : call(function) {}
        void processTriangle(btVector3* corners, int, int) override {
            call(btTriangleShape(corners[0], corners[1], corners[2]));
        }
        Visit& call;
    } visitor(visit);
    // The turned box is wrapped in one along the mesh's axes, which can be larger, so the visitor
    // may also get triangles that lie outside the original box.
    const Aabb local =
        Aabb::around(mesh.pose.invXform(box.centre()), mesh.pose.getBasis().transpose().absolute() * box.extents());
    mesh.triangles->processAllTriangles(&visitor, local.low, local.high);
}

/// Moves the solid up to the plane that separates it from a convex target, again and again until the gap closes.
template <typename GapTo>
std::optional<SweepHit> advance(Solid moving, const btVector3& direction, float length, GapTo gapTo) {
    const btVector3 start = moving.pose.getOrigin();
    Gap gap = gapTo(moving);
    // A solid that touches the target at the start has no hit.
    if (gap.distance <= 0) return std::nullopt;

    float travelled = 0;
    for (int advances = 0; advances < kMaxAdvances; ++advances) {
        // How much of each unit travelled goes towards closing the gap; `direction` must have
        // length 1. With a gap of 1 and a path at 60 degrees to the normal, closing is 0.5 and the
        // solid can advance by 2.
        const float closing = -direction.dot(gap.normal);
        // A convex target lies wholly behind the plane, so a solid moving along or away from it
        // can never arrive.
        if (closing <= SIMD_EPSILON) return std::nullopt;
        travelled += gap.distance / closing;
        if (travelled > length) return std::nullopt;

        moving.pose.setOrigin(start + direction * travelled);
        const Gap next = gapTo(moving);
        if (next.distance < kHitTolerance) {
            // Once cores touch there is no direction between them, so the surface is the plane from just before.
            return SweepHit{travelled, next.point - gap.normal * gap.normal.dot(next.point - gap.point), gap.normal};
        }
        gap = next;
    }
    return std::nullopt;
}

std::optional<SweepHit> sweepMesh(const Solid& moving, const btVector3& direction, float length, const Solid& mesh) {
    const Aabb start = moving.bounds();
    // The part of the path on which the boxes overlap. Only triangles near that part are visited,
    // however long the sweep is.
    const auto span = AabbPath(start, direction).through(mesh.bounds().grown(kHitTolerance), length);
    if (span.isEmpty()) return std::nullopt;

    const Aabb swept = start.shifted(direction * span.enter).joined(start.shifted(direction * span.leave));
    // A vector times a matrix applies the transpose, which turns the direction into the mesh's
    // space.
    const btVector3 localDirection = direction * mesh.pose.getBasis();
    std::optional<SweepHit> nearest;
    forTrianglesNear(mesh, swept.grown(kHitTolerance), [&](const btTriangleShape& triangle) {
        const btVector3* corners = triangle.m_vertices1;
        // Triangles are solid from the front only. Corners (0, 0, 0), (1, 0, 0), (0, 1, 0) face
        // +z, so they stop a move towards -z and let one towards +z pass.
        if ((corners[1] - corners[0]).cross(corners[2] - corners[0]).dot(localDirection) >= 0) return;
        // Each hit shortens the search for the remaining triangles, so whatever is found later is
        // at least as near.
        const auto hit = advance(moving, direction, nearest ? nearest->distance : length,
                                 [&](const Solid& at) { return gapToShape(at, triangle, mesh.pose, 0); });
        if (hit) nearest = hit;
    });
    return nearest;
}

}  // namespace

Solid Solid::sphere(const btVector3& centre, float radius) {
    return {.pose = btTransform(btMatrix3x3::getIdentity(), centre), .radius = radius};
}

Aabb Solid::bounds() const {
    // The absolute rotation gives the reach along each world axis: a core of half extents 1 turned
    // 45 degrees about z reaches 1.41 in x and y.
    if (!triangles) return Aabb::around(pose.getOrigin(), pose.getBasis().absolute() * core).grown(radius);
    Aabb box;
    triangles->getAabb(pose, box.low, box.high);
    return box;
}

bool Solid::liesAs(const Solid& other) const {
    constexpr float kTolerance = 1e-6f;
    if (pose.getOrigin().distance2(other.pose.getOrigin()) > kTolerance * kTolerance) return false;
    for (int axis = 0; axis < 3; ++axis) {
        const btVector3 turn = pose.getBasis().getColumn(axis) - other.pose.getBasis().getColumn(axis);
        // Turning an axis along which the core has no extent changes nothing, so a rolling sphere
        // or a capsule spinning about its shaft lies as before. Sizes are not compared.
        if ((triangles || core[axis] > 0) && turn.length2() > kTolerance * kTolerance) return false;
    }
    return true;
}

std::optional<Gap> touch(const Solid& first, const Solid& second, float reach) {
    if (first.triangles) {
        // Triangles are only ever tested as the second solid, so the two swap places here. Two
        // meshes never touch.
        auto gap = second.triangles ? std::nullopt : touch(second, first, reach);
        if (gap) gap->normal = -gap->normal;
        return gap;
    }
    std::optional<Gap> narrowest;
    const auto consider = [&](const Gap& gap) {
        // The first gap has to be within reach and later ones no wider than the best so far: with
        // a reach of 0.02, gaps of 0.03, 0.01 and -0.005 leave -0.005.
        if (gap.distance <= (narrowest ? narrowest->distance : reach)) narrowest = gap;
    };
    if (second.triangles) {
        forTrianglesNear(second, first.bounds().grown(reach), [&](const btTriangleShape& triangle) {
            consider(gapToShape(first, triangle, second.pose, 0));
        });
    } else {
        consider(convexGap(first, second));
    }
    return narrowest;
}

// Only the target may be a mesh; the moving solid is measured by its core and radius.
std::optional<SweepHit> sweep(const Solid& moving, const btVector3& direction, float length, const Solid& target) {
    if (target.triangles) return sweepMesh(moving, direction, length, target);
    return advance(moving, direction, length, [&](const Solid& at) { return convexGap(at, target); });
}

}  // namespace corvane::physics
