#pragma once

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/detail/fixture.h"
#include "engine/physics/rigid_body.h"

namespace corvane::physics {

/// The simulation's side of a rigid body. The object's pose is the truth: each step reads it and writes it back.
struct Body {
    /// What makes a body part of a ragdoll. Angles are in radians.
    struct Bone {
        Handle ragdoll;
        float swing = 0;
        float twist = 0;
        /// The local pose to go back to; set while the bone is limp.
        std::optional<std::pair<Vec3, Quat>> livingPose;
    };

    explicit Body(RigidBody& component);
    static Body& of(const RigidBody& component) { return *component._body; }

    float mass() const;
    /// A bone without a collider belongs to the animation.
    bool isSimulated() const { return isInWorld && !owner.isKinematic() && !(bone && fixtures.empty()); }
    bool isWalker() const { return includes(owner.frozenPosition(), Axes::y); }
    bool sharesRagdollWith(const Body& other) const {
        return bone && other.bone && bone->ragdoll == other.bone->ragdoll;
    }
    /// Around all its fixtures, or just its position.
    Aabb bounds() const;

    void halt();
    void readPose();
    void accelerate(float step);
    /// Moves the object by `travel`, turns it by the angular velocity, and notes whether that was next to nothing.
    void writePose(const btVector3& travel, float step);
    bool isDrowsy() const;
    void fallAsleep();

    RigidBody& owner;
    btRigidBody rigid;
    btVector3 force{0, 0, 0};
    std::vector<Fixture*> fixtures;
    /// The radius of a sphere that fits in each of its solid fixtures.
    float thickness = 0;
    float quietTime = 0;
    /// How many objects lie above it.
    int depth = 0;
    int awakeIndex = -1;
    std::uint64_t lastContactStep = 0;
    bool isInWorld = false;
    bool massIsStale = true;

    std::optional<Bone> bone;
    /// To the bone above, while both are limp.
    std::unique_ptr<btConeTwistConstraint> joint;
    std::vector<Body*> jointedBodies;

private:
    void updateMass(const btTransform& objectPose);

    /// The centre of mass from the object's position, along the object's axes.
    btVector3 centre{0, 0, 0};
    Vec3 startPosition;
    btVector3 startCentre{0, 0, 0};
};

/// Joins a bone to the one above it at the bone's own origin, with their present pose as the middle of its range.
std::unique_ptr<btConeTwistConstraint> makeJoint(Body& bone, Body& parent);

}  // namespace corvane::physics
