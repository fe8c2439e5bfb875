/*
 * Connects a scene object to its body in the Bullet simulation. Speeds live in the Bullet body
 * itself, while settings such as mass and frozen axes live here and are passed on by reconfiguring
 * the body. Changes made from outside also wake the body, but only while it is in the world, which
 * it joins on enabling and leaves on disabling.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/detail/simulation.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene_object.h"

namespace corvane {

using physics::fromBullet;
using physics::Simulation;
using physics::toBullet;

void RigidBody::describe(Type<RigidBody>& type) {
    DESCRIBE_FIELDS(type, _mass, _gravity, _kinematic, _freezePosition, _freezeRotation, drag, angularDrag);
}

// `_body` is declared after the settings, so they hold their defaults by the time Body receives
// the reference.
RigidBody::RigidBody() : _body(std::make_unique<physics::Body>(*this)) {}
// Defined here because deleting the Body needs its full type, which the header only declares.
RigidBody::~RigidBody() = default;

Vec3 RigidBody::velocity() const { return fromBullet(_body->rigid.getLinearVelocity()); }
Vec3 RigidBody::angularVelocity() const { return fromBullet(_body->rigid.getAngularVelocity()); }

// A speed that is not a number (a throw at the thrower's own feet, say) would spread to everything it touched.
void RigidBody::setVelocity(Vec3 newVelocity) {
    // An unchanged velocity returns early, so setting the same value repeatedly does not keep a
    // body awake.
    if (_kinematic || newVelocity == velocity() || !physics::isFinite(newVelocity)) return;
    _body->rigid.setLinearVelocity(toBullet(newVelocity));
    wake();
}

void RigidBody::setAngularVelocity(Vec3 newVelocity) {
    if (_kinematic || newVelocity == angularVelocity() || !physics::isFinite(newVelocity)) return;
    _body->rigid.setAngularVelocity(toBullet(newVelocity));
    wake();
}

void RigidBody::addForce(Vec3 force) {
    // Unlike a velocity, a force given outside the world is dropped. Several forces before a step
    // add up.
    if (_kinematic || !_body->isInWorld || force == Vec3::zero() || !physics::isFinite(force)) return;
    _body->force += toBullet(force);
    wake();
}

// An impulse of 10 on a mass of 2 adds a speed of 5. Going through setVelocity() brings its checks
// along, so kinematic bodies ignore impulses.
void RigidBody::addImpulse(Vec3 impulse) { setVelocity(velocity() + impulse / _body->mass()); }

void RigidBody::addExplosionImpulse(float strength, Vec3 centre, float radius) {
    if (!_body->isInWorld) return;
    Simulation::get().refreshAll();
    const physics::Aabb box = _body->bounds();
    const Bounds bounds{fromBullet(box.centre()), fromBullet(box.extents())};
    // Strength fades with the distance to the nearest point of the bounding box, but the push
    // points at the box's centre. With strength 10, radius 4 and that point 1 away, the share is
    // 0.75 and the impulse 7.5.
    const float share = 1 - inverseLerp(0, radius, distance(centre, bounds.closestPoint(centre)));
    addImpulse((bounds.center - centre).normalized() * (strength * share));
}

void RigidBody::moveTo(Vec3 position) { object().setPosition(position); }

void RigidBody::setKinematic(bool kinematic) {
    if (kinematic == _kinematic) return;
    _kinematic = kinematic;
    // Stops the body directly, since setVelocity() does nothing once `_kinematic` is set.
    _body->halt();
    settingsChanged();
}

void RigidBody::setMass(float mass) {
    _mass = mass;
    settingsChanged();
}

void RigidBody::setUsesGravity(bool gravity) {
    _gravity = gravity;
    wake();
}

void RigidBody::setFrozenPosition(Axes axes) {
    // The exchange stores the new axes and returns the old ones, so the body is reconfigured only
    // on a real change.
    if (std::exchange(_freezePosition, axes) != axes) settingsChanged();
}

void RigidBody::setFrozenRotation(Axes axes) {
    if (std::exchange(_freezeRotation, axes) != axes) settingsChanged();
}

bool RigidBody::isAsleep() const { return _body->awakeIndex < 0; }

void RigidBody::onEnable() { Simulation::get().add(*_body); }

void RigidBody::onDisable() {
    if (_body->isInWorld) Simulation::get().remove(*_body);
}

// A body with a shape is woken by that, and only if the shape ends up somewhere else.
void RigidBody::onMoved() {
    if (_body->fixtures.empty() && isAsleep()) wake();
}

void RigidBody::settingsChanged() {
    if (_body->isInWorld) Simulation::get().reconfigure(*_body);
}

void RigidBody::wake() {
    if (_body->isInWorld) Simulation::get().disturb(*_body);
}

}  // namespace corvane
