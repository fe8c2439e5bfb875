/*
 * Turns a collider into what the simulation works with. readCollider takes pose, scale and layer
 * from the scene object and, when the shape is stale or the scale differs, clears the solid and
 * hands the fixture to its collider. The make methods fill both `solid`, with the exact sizes used
 * for distances, and `shape`, the library's version with sizes kept off zero.
 */
#include "engine/physics/detail/fixture.h"

#include "engine/physics/detail/body.h"

namespace corvane::physics {
namespace {

/// Things shrink to nothing on screen, but the library divides by sizes.
constexpr float kSmallestSize = 1e-4f;

float awayFromZero(float value) { return sign(value) * std::max(std::abs(value), kSmallestSize); }
btVector3 awayFromZero(Vec3 v) { return {awayFromZero(v.x), awayFromZero(v.y), awayFromZero(v.z)}; }

}  // namespace

// Corners left over at the end are ignored: 7 corners make two triangles.
TriangleSet::TriangleSet(std::span<const Vec3> corners) {
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        triangles.addTriangle(toBullet(corners[i]), toBullet(corners[i + 1]), toBullet(corners[i + 2]));
    }
    tree = std::make_unique<btBvhTriangleMeshShape>(&triangles, /*useQuantizedAabbCompression=*/true);
}

bool Fixture::readCollider() {
    const SceneObject& object = owner.object();
    // Taking the position from the matrix also asks to be told of the next move.
    const Vec3 position = object.worldMatrix().translation();
    const Vec3 newScale = object.worldScale();
    const bool reshaped = shapeIsStale || newScale != scale;
    if (reshaped) {
        scale = newScale;
        shapeIsStale = false;
        // Each make method writes only its own parts, so an earlier box would otherwise leave its
        // core in a new sphere.
        solid = {};
        owner.shape(*this, scale);
    }
    const Quat rotation = object.rotation();
    const Vec3 centre = position + rotation * (owner.center() * scale);
    // One box that is not a number would poison every box above it in the tree.
    if (isFinite(centre)) solid.pose = btTransform(toBullet(rotation), toBullet(centre));
    box = solid.bounds();
    layer = object.layer();
    return reshaped;
}

void Fixture::makeBox(Vec3 halfExtents) {
    solid.core = toBullet(halfExtents);
    shape = &shapeStore.emplace<btBoxShape>(awayFromZero(halfExtents));
}

void Fixture::makeSphere(float radius) {
    solid.radius = radius;
    shape = &shapeStore.emplace<btSphereShape>(awayFromZero(radius));
}

void Fixture::makeCapsule(float radius, float height, int axis) {
    // The height includes both caps: height 2 and radius 0.5 leave a shaft of 1. A capsule shorter
    // than its caps becomes a sphere.
    const float shaft = std::max(height - 2 * radius, 0.0f);
    solid.radius = radius;
    solid.core[axis] = shaft / 2;
    switch (axis) {
        case 0: shape = &shapeStore.emplace<btCapsuleShapeX>(awayFromZero(radius), shaft); break;
        case 1: shape = &shapeStore.emplace<btCapsuleShape>(awayFromZero(radius), shaft); break;
        default: shape = &shapeStore.emplace<btCapsuleShapeZ>(awayFromZero(radius), shaft); break;
    }
}

void Fixture::makeMesh(std::shared_ptr<TriangleSet> triangles, Vec3 meshScale) {
    mesh = std::move(triangles);
    // Without a mesh the fixture still counts as a surface, only one with no triangles.
    btConcaveShape* surface = &shapeStore.emplace<btEmptyShape>();
    if (mesh) surface = &shapeStore.emplace<btScaledBvhTriangleMeshShape>(&mesh->shape(), awayFromZero(meshScale));
    solid.triangles = surface;
    shape = surface;
}

bool Fixture::isDynamic() const { return body && !body->owner.isKinematic(); }

btCollisionObject& Fixture::solverObject() {
    if (isDynamic()) return body->rigid;
    // The solver treats a plain collision object as immovable, and its pose is brought up to date
    // whenever it is asked for.
    anchor.setWorldTransform(solid.pose);
    return anchor;
}

}  // namespace corvane::physics
