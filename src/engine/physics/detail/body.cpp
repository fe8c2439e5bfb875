/*
 * Carries a body through a step in three moves. `readPose` copies the object's pose into the
 * Bullet body, `accelerate` turns force, gravity and drag into new velocities, and `writePose`
 * applies the outcome to the object. `writePose` measures from the start position and centre that
 * `readPose` stored, so the two must be called in that order within a step. Mass and inertia are
 * worked out afresh in `readPose` when marked stale.
 */
#include "engine/physics/detail/body.h"

#include "engine/physics/physics.h"

namespace corvane::physics {
namespace {

constexpr float kSmallestMass = 1e-4f;
/// Keeps the inertia of a thin or shapeless body from vanishing.
constexpr float kSmallestHalfSize = 0.05f;
constexpr float kMaxSpin = 30;

constexpr float kQuietSpeed = 0.06f;
constexpr float kQuietSpin = 0.3f;
constexpr float kSecondsToFallAsleep = 0.4f;

// Bullet multiplies movement along each axis by these factors: freezing y alone gives (1, 0, 1).
btVector3 freedom(Axes frozen) {
    const auto along = [frozen](Axes axis) { return includes(frozen, axis) ? 0.0f : 1.0f; };
    return {along(Axes::x), along(Axes::y), along(Axes::z)};
}

}  // namespace

// The mass of 1 is a placeholder: `massIsStale` starts true, so the first `readPose` replaces it.
// Clearing the flags turns off the gyroscopic force that Bullet enables by default.
Body::Body(RigidBody& component) : owner(component), rigid(1, nullptr, nullptr) { rigid.setFlags(0); }

// Never zero, because `accelerate` divides by it and Bullet takes a mass of zero for a static
// body.
float Body::mass() const { return std::max(owner.mass(), kSmallestMass); }

Aabb Body::bounds() const {
    if (fixtures.empty()) return Aabb::around(toBullet(owner.object().position()), {0, 0, 0});
    // Starts from a real box, since joining onto a default one would stretch the bounds to the
    // world's origin.
    Aabb all = fixtures.front()->box;
    for (const Fixture* fixture : fixtures) all = all.joined(fixture->box);
    return all;
}

void Body::halt() {
    force.setZero();
    rigid.setLinearVelocity({0, 0, 0});
    rigid.setAngularVelocity({0, 0, 0});
}

/// The mass is spread evenly over the box around the solid fixtures, which is near enough for debris and grenades.
void Body::updateMass(const btTransform& objectPose) {
    std::optional<Aabb> extent;
    thickness = kInfinity;
    for (const Fixture* fixture : fixtures) {
        if (fixture->isTrigger()) continue;
        Solid local = fixture->solid;
        // Measured in the object's own axes, so the result holds wherever the object stands.
        local.pose = objectPose.inverseTimes(local.pose);
        extent = extent ? extent->joined(local.bounds()) : local.bounds();
        thickness = std::min(thickness, local.core[local.core.minAxis()] + local.radius);
    }
    // Without a solid fixture the centre falls on the object's position and the smallest half size
    // stands in for the box.
    centre = extent.value_or(Aabb{}).centre();
    btVector3 half = extent.value_or(Aabb{}).extents();
    half.setMax({kSmallestHalfSize, kSmallestHalfSize, kSmallestHalfSize});
    const btVector3 squares = half * half;
    const btVector3 spread{squares.y() + squares.z(), squares.x() + squares.z(), squares.x() + squares.y()};

    // The solver weighs a contact by the inertia even where turning is frozen, and zero tells it that nothing turns.
    const bool turns = owner.frozenRotation() != Axes::xyz;
    // A box's inertia about an axis is a third of its mass times the squares of the other two half
    // sizes. With mass 3 and half sizes of 0.5, each axis gets 3 / 3 * (0.25 + 0.25) = 0.5.
    rigid.setMassProps(mass(), spread * (turns ? mass() / 3 : 0));
    rigid.setLinearFactor(freedom(owner.frozenPosition()));
    rigid.setAngularFactor(freedom(owner.frozenRotation()));
    massIsStale = false;
}

void Body::readPose() {
    const SceneObject& object = owner.object();
    startPosition = object.worldMatrix().translation();
    btTransform pose(toBullet(object.rotation()), toBullet(startPosition));
    // Must come before `centre` is used below, as this is what sets it.
    if (massIsStale) updateMass(pose);
    startCentre = pose(centre);
    pose.setOrigin(startCentre);
    rigid.setCenterOfMassTransform(pose);

    depth = 0;
    for (auto above = object.parent(); above; above = above->parent()) ++depth;
}

void Body::accelerate(float step) {
    const btVector3 acceleration = force / mass() + toBullet(owner.usesGravity() ? Physics::kGravity : Vec3::zero());
    force.setZero();
    const btVector3 velocity = rigid.getLinearVelocity() + acceleration * step;
    // The clamp stops strong drag from reversing the motion: drag 60 over a step of 0.02 gives 1 -
    // 1.2, which becomes 0.
    rigid.setLinearVelocity(velocity * rigid.getLinearFactor() * clamp01(1 - owner.drag * step));
    const Vec3 spin = clampLength(fromBullet(rigid.getAngularVelocity() * rigid.getAngularFactor()), kMaxSpin);
    rigid.setAngularVelocity(toBullet(spin) * clamp01(1 - owner.angularDrag * step));
}

void Body::writePose(const btVector3& travel, float step) {
    // The solver has already shifted the library's body out of what it overlapped.
    const btTransform& pushed = rigid.getWorldTransform();
    const btVector3 shift = pushed.getOrigin() - startCentre + travel;
    const btVector3& spin = rigid.getAngularVelocity();
    SceneObject& object = owner.object();

    if (owner.frozenRotation() == Axes::xyz || (spin.isZero() && shift.isZero())) {
        if (!shift.isZero()) object.setPosition(startPosition + fromBullet(shift * rigid.getLinearFactor()));
    } else {
        const Quat turn = Quat::angleAxis(spin.length() * step * kRadToDeg, fromBullet(spin));
        const Quat rotation = (turn * fromBullet(pushed.getRotation())).normalized();
        // Steps back from the moved centre of mass to the object's origin. If the centre lies 1
        // above the origin and the body is turned upside down, the origin ends 1 above the centre.
        const Vec3 position = fromBullet(startCentre + shift) - rotation * fromBullet(centre);
        // The factor is applied to the origin's whole displacement, so turning about the centre
        // can't shift it along a frozen axis either.
        object.setPosition(startPosition + (position - startPosition) * fromBullet(rigid.getLinearFactor()));
        object.setRotation(rotation);
    }

    // The shift covers one step, so the speed limit is scaled by `step`. A single step above
    // either limit starts the count again.
    const bool isQuiet = shift.length2() < square(kQuietSpeed * step) && spin.length2() < square(kQuietSpin);
    quietTime = isQuiet ? quietTime + step : 0;
}

void Body::fallAsleep() {
    halt();
    // Reading the matrix asks to be told of the next move, which is what will wake the body.
    owner.object().worldMatrix();
}

bool Body::isDrowsy() const { return quietTime >= kSecondsToFallAsleep; }

std::unique_ptr<btConeTwistConstraint> makeJoint(Body& bone, Body& parent) {
    // Both poses are read first because the joint's frames are taken from the Bullet transforms.
    bone.readPose();
    parent.readPose();
    const Vec3 pivot = bone.owner.object().position();
    // The joint twists about its x axis, which is to run along the limb.
    const Vec3 limb = fromBullet(bone.rigid.getCenterOfMassPosition()) - pivot;
    // A centre of mass right on the pivot gives no direction, so up is used instead.
    const btTransform frame(toBullet(Quat::fromTo(Vec3::right(), limb == Vec3::zero() ? Vec3::up() : limb)),
                            toBullet(pivot));
    // One world frame is expressed in each body's axes, so the joint starts at rest. It refers to
    // both Bullet bodies, which must outlive it.
    auto joint = std::make_unique<btConeTwistConstraint>(parent.rigid, bone.rigid,
                                                         parent.rigid.getWorldTransform().inverseTimes(frame),
                                                         bone.rigid.getWorldTransform().inverseTimes(frame));
    joint->setLimit(bone.bone->swing, bone.bone->swing, bone.bone->twist);
    return joint;
}

}  // namespace corvane::physics
