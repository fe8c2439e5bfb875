#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/solid.h"
#include "engine/scene/scene_object.h"

namespace corvane::physics {

struct Body;
struct Pair;

/// Triangles, three corners each, with a tree over them.
class TriangleSet {
public:
    explicit TriangleSet(std::span<const Vec3> corners);
    btBvhTriangleMeshShape& shape() { return *tree; }

private:
    btTriangleMesh triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

/// The simulation's side of a collider.
struct Fixture {
    explicit Fixture(Collider& collider) : owner(collider) {}
    static Fixture* of(const Collider& collider) { return collider._fixture.get(); }

    /// Takes over the collider's pose, layer and shape. Returns whether the shape changed.
    bool readCollider();
    void makeBox(Vec3 halfExtents);
    void makeSphere(float radius);
    void makeCapsule(float radius, float height, int axis);
    void makeMesh(std::shared_ptr<TriangleSet> triangles, Vec3 meshScale);

    bool isTrigger() const { return owner.isTrigger(); }
    /// Whether the simulation moves it.
    bool isDynamic() const;
    /// What the solver pushes when the fixture is touched.
    btCollisionObject& solverObject();

    Collider& owner;
    Body* body = nullptr;
    int layer = 0;
    Solid solid;
    Aabb box;
    /// The box in the tree, which has room to move in.
    Aabb roomyBox;
    std::vector<Pair*> pairs;

    int leaf = -1;
    int staleIndex = -1;
    int stirredIndex = -1;
    /// Counts the times it was switched off, which voids the contacts that were found before.
    unsigned life = 0;
    bool isInWorld = false;
    bool shapeIsStale = true;
    bool needsPairs = false;
    /// It has been through a step, so a further move is no longer part of putting it in place.
    bool isSettled = false;
    /// It has a body or has moved. Two fixtures that are not mobile never meet.
    bool isMobile = false;

    /// Points into `shapeStore`.
    btCollisionShape* shape = nullptr;

private:
    Vec3 scale;
    std::shared_ptr<TriangleSet> mesh;
    std::variant<btEmptyShape, btBoxShape, btSphereShape, btCapsuleShapeX, btCapsuleShape, btCapsuleShapeZ,
                 btScaledBvhTriangleMeshShape>
        shapeStore;
    /// Stands in for a body while the fixture cannot be pushed.
    btCollisionObject anchor;
};

}  // namespace corvane::physics
