/*
 * Sends an object to a fixed point, either thrown by physics or moved along a computed curve.
 * `setTarget` works out the flight once, with the reach capped at `maxDistance`. `PhysicsLauncher`
 * then leaves the flight to its rigid body, while `MissileLauncher` places itself at each physics
 * step. Both take the ground to be at height 0.
 */
#include "combat/movement/launchers.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

namespace corvane {

namespace {

constexpr float kGravity = -Physics::kGravity.y;
/// Radians a second about each axis.
constexpr float kFastestSpin = 10;
constexpr float kSlowestMissile = 0.5f;

}  // namespace

void Launcher::describe(Type<Launcher>& type) {
    type.base<MovementHandler>();
    DESCRIBE_FIELDS(type, maxDistance);
}

void Launcher::setTarget(Ref<SceneObject> target) {
    if (target) setTarget(target->position());
}

float Launcher::reachTowards(Vec3 point) const {
    return std::min((point - object().position()).flat().length(), maxDistance);
}

void PhysicsLauncher::describe(Type<PhysicsLauncher>& type) {
    type.base<Launcher>();
    DESCRIBE_FIELDS(type, maxArcHeight, minArcHeight);
}

float PhysicsLauncher::riseTime() const { return std::sqrt(2 * arcHeight / kGravity); }

// The fall starts `arcHeight` above the object and ends at height 0, so it outlasts the climb by
// the launch height.
float PhysicsLauncher::getTimeToTarget() const {
    return riseTime() + std::sqrt(2 * (std::abs(object().position().y) + arcHeight) / kGravity);
}

void PhysicsLauncher::setTarget(Vec3 point) {
    movementVector = point;
    const float reach = reachTowards(point);
    // Must come before `getTimeToTarget`, which reads it. With heights of 1 and 3, half the
    // maximum distance gives an arc of 2.
    arcHeight = lerp(minArcHeight, maxArcHeight, reach / maxDistance);

    const Vec3 heading = (point - object().position()).normalized();
    const float flightTime = getTimeToTarget();
    const float groundSpeed = flightTime > 0 ? reach / flightTime : 0;
    const Ref<RigidBody> body = find<RigidBody>();
    body->setVelocity((heading * groundSpeed).withY(riseTime() * kGravity));
    body->setAngularVelocity(Vec3{Random::value(), Random::value(), Random::value()} * kFastestSpin);
}

void MissileLauncher::describe(Type<MissileLauncher>& type) {
    type.base<Launcher>();
    DESCRIBE_FIELDS(type, amplitude);
}

void MissileLauncher::setTarget(Vec3 point) {
    movementVector = point;
    startPos = object().position();
    forwardToTarget = (point - startPos).flat().normalized();
    dist = reachTowards(point);
    time = 0;
    speed *= Random::range(kSlowestMissile, 1.0f);
}

void MissileLauncher::onPhysicsStep() {
    if (!movementVector) return;
    const Vec3 left = cross(forwardToTarget, Vec3::up());
    // Numbers 0 and 1 give pair 0 and no bow; 2 and 3 bow by one `amplitude` to opposite sides, 4
    // and 5 by two.
    const int pair = number / 2;
    const float side = number % 2 == 0 ? -1 : 1;
    // The logarithm puts the widest point early in the flight.
    const float bow = amplitude * static_cast<float>(pair) * std::sin(kPi * std::log10(9 * time + 1)) * side;

    // Worked out from the start each time, so errors do not add up. The bow is 0 at times 0 and 1,
    // so a volley aimed at one point meets there again.
    object().setPosition(startPos + forwardToTarget * (time * dist) + Vec3::down() * (time * startPos.y) + left * bow);
    time += Time::delta() * speed;
}

}  // namespace corvane
