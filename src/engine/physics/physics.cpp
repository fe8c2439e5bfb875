/*
 * Answers casts and overlap questions against the fixtures of the simulation. Each query becomes a
 * Solid, with a ray as a sphere of radius zero, so that one path serves all the casts. The
 * simulation offers candidate fixtures, the layer mask filters them, and sweep() or touch()
 * decides. The caller's handler then keeps either the nearest hit or a list to sort.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/detail/simulation.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"

namespace corvane {
namespace {

using physics::Fixture;
using physics::fromBullet;
using physics::Simulation;
using physics::Solid;
using physics::toBullet;

// A negative radius counts as zero, which makes the solid a point.
Solid sphereAt(Vec3 centre, float radius) { return Solid::sphere(toBullet(centre), std::max(radius, 0.0f)); }

Solid boxAt(Vec3 centre, Vec3 halfExtents) {
    Solid box = sphereAt(centre, 0);
    // The radius stays zero, so the box has no padding, and a negative half extent counts as its
    // absolute value.
    box.core = toBullet(componentAbs(halfExtents));
    return box;
}

/// Calls `onHit(CastHit)` in no particular order; it may shorten `length`.
template <typename OnHit>
void cast(const Solid& solid, Vec3 direction, const float& length, LayerMask mask, OnHit onHit) {
    // sweep() needs a unit direction, and with one the hit distances are in world units whatever
    // length the caller's direction had.
    const btVector3 heading = toBullet(direction.normalized());
    if (heading.isZero()) return;
    // The handler can shorten `length` between fixtures because it is held by reference. After a
    // hit at 4 on a cast of 10, the next sweep looks no farther than 4.
    Simulation::get().forFixturesAlong(solid.bounds(), heading, length, [&](const Fixture& fixture) {
        if (!mask.contains(fixture.layer)) return;
        if (const auto hit = sweep(solid, heading, length, fixture.solid)) {
            onHit(CastHit{fixture.owner, fromBullet(hit->point), fromBullet(hit->normal), hit->distance});
        }
    });
}

std::optional<CastHit> nearestHit(const Solid& solid, Vec3 direction, float length, LayerMask mask) {
    std::optional<CastHit> nearest;
    cast(solid, direction, length, mask, [&](const CastHit& hit) {
        // No comparison is needed: `length` is already the distance of the last hit, so a later
        // hit cannot be farther away. This relies on cast() reading this same variable anew for
        // each sweep.
        nearest = hit;
        length = hit.distance;
    });
    return nearest;
}

std::vector<CastHit> allHits(const Solid& solid, Vec3 direction, float length, LayerMask mask) {
    std::vector<CastHit> hits;
    cast(solid, direction, length, mask, [&](const CastHit& hit) { hits.push_back(hit); });
    // The simulation promises no order. Hits at equal distances stay in the order in which they
    // were found.
    std::ranges::stable_sort(hits, {}, &CastHit::distance);
    return hits;
}

}  // namespace

std::optional<CastHit> Physics::raycast(const Ray& ray, float length, LayerMask mask) {
    return sphereCast(ray, 0, length, mask);
}

std::vector<CastHit> Physics::raycastAll(const Ray& ray, float length, LayerMask mask) {
    return sphereCastAll(ray, 0, length, mask);
}

std::optional<CastHit> Physics::sphereCast(const Ray& path, float radius, float length, LayerMask mask) {
    return nearestHit(sphereAt(path.origin, radius), path.direction, length, mask);
}

std::vector<CastHit> Physics::sphereCastAll(const Ray& path, float radius, float length, LayerMask mask) {
    return allHits(sphereAt(path.origin, radius), path.direction, length, mask);
}

std::optional<CastHit> Physics::boxCast(const Ray& path, Vec3 halfExtents, float length, LayerMask mask) {
    return nearestHit(boxAt(path.origin, halfExtents), path.direction, length, mask);
}

std::vector<CastHit> Physics::boxCastAll(const Ray& path, Vec3 halfExtents, float length, LayerMask mask) {
    return allHits(boxAt(path.origin, halfExtents), path.direction, length, mask);
}

std::vector<Ref<Collider>> Physics::overlapSphere(Vec3 centre, float radius, LayerMask mask) {
    const Solid sphere = sphereAt(centre, radius);
    std::vector<CastHit> hits;
    Simulation::get().forFixturesIn(sphere.bounds(), [&](const Fixture& fixture) {
        if (!mask.contains(fixture.layer)) return;
        // The bounds only pick candidates. A reach of zero leaves those that really touch or
        // overlap, so the distances are zero or less and the deepest overlap sorts first: -0.5
        // comes before -0.1.
        if (const auto gap = touch(sphere, fixture.solid, 0)) {
            hits.push_back({.collider = fixture.owner, .distance = gap->distance});
        }
    });
    std::ranges::stable_sort(hits, {}, &CastHit::distance);

    std::vector<Ref<Collider>> colliders;
    colliders.reserve(hits.size());
    for (const CastHit& hit : hits) colliders.push_back(hit.collider);
    return colliders;
}

bool Physics::layersCollide(int first, int second) { return Simulation::get().layers().collide(first, second); }

void Physics::setLayersCollide(int first, int second, bool collide) {
    Simulation::get().setLayersCollide(first, second, collide);
}

void registerPhysicsTypes() {
    registerTypes<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, RigidBody, Ragdoll>();
}

}  // namespace corvane
