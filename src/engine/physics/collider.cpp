/*
 * Ties collider components to the physics simulation through a `Fixture` that each one owns.
 * Enabling adds the fixture to the world and disabling removes it; a move or a changed size only
 * marks it stale, and `bounds` and `body` bring it up to date before they read it. The subclasses
 * supply `shape`, which turns their sizes and a world scale into the fixture's form.
 */
#include "engine/physics/collider.h"

#include "engine/physics/detail/simulation.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

namespace corvane {

using physics::Simulation;

void Collider::describe(Type<Collider>& type) { DESCRIBE_FIELDS(type, _trigger, _center, friction, bounce); }

Collider::Collider() = default;
Collider::~Collider() = default;

// Made on first need, even from a const query, hence the mutable member and the cast. Methods that
// have no need to create one test `_fixture` for null.
physics::Fixture& Collider::fixture() const {
    if (!_fixture) _fixture = std::make_unique<physics::Fixture>(const_cast<Collider&>(*this));
    return *_fixture;
}

Bounds Collider::bounds() const {
    physics::Fixture& own = fixture();
    if (own.isInWorld) {
        Simulation::get().refresh(own);
    } else {
        // Outside the world the simulation does not track the fixture, so it reads the collider
        // directly on each call.
        own.readCollider();
    }
    return {physics::fromBullet(own.box.centre()), physics::fromBullet(own.box.extents())};
}

Ref<RigidBody> Collider::body() const {
    if (!_fixture || !_fixture->isInWorld) return nullptr;
    Simulation::get().refresh(*_fixture);
    return _fixture->body ? &_fixture->body->owner : nullptr;
}

void Collider::setTrigger(bool trigger) {
    if (trigger == _trigger) return;
    // Contacts of the old kind are forgotten, as they are when a collider is switched off.
    const bool wasInWorld = _fixture && _fixture->isInWorld;
    // Taken out under the old flag and put back under the new one, so the flag never changes while
    // the fixture is in the world.
    if (wasInWorld) Simulation::get().remove(*_fixture);
    _trigger = trigger;
    if (wasInWorld) Simulation::get().add(*_fixture);
}

void Collider::setCenter(Vec3 center) {
    _center = center;
    shapeChanged();
}

void Collider::onEnable() { Simulation::get().add(fixture()); }

void Collider::onDisable() {
    if (_fixture && _fixture->isInWorld) Simulation::get().remove(*_fixture);
}

void Collider::onMoved() {
    // Only marks the fixture, so several moves in a row cost no update each.
    if (_fixture && _fixture->isInWorld) Simulation::get().markStale(*_fixture);
}

void Collider::shapeChanged() {
    // Set outside the world too, where `onMoved` does nothing, so the change is not lost.
    if (_fixture) _fixture->shapeIsStale = true;
    onMoved();
}

void BoxCollider::describe(Type<BoxCollider>& type) {
    type.base<Collider>();
    DESCRIBE_FIELDS(type, _size);
}

void BoxCollider::setSize(Vec3 size) {
    _size = size;
    shapeChanged();
}

void BoxCollider::shape(physics::Fixture& fixture, Vec3 scale) const {
    // The fixture takes half sizes, and a mirrored scale must not make them negative: size 2 at
    // scale -3 gives 3.
    fixture.makeBox(componentAbs(_size * scale) / 2);
}

void SphereCollider::describe(Type<SphereCollider>& type) {
    type.base<Collider>();
    DESCRIBE_FIELDS(type, _radius);
}

void SphereCollider::setRadius(float radius) {
    _radius = radius;
    shapeChanged();
}

void SphereCollider::shape(physics::Fixture& fixture, Vec3 scale) const {
    const Vec3 radii = componentAbs(scale * _radius);
    fixture.makeSphere(std::max({radii.x, radii.y, radii.z}));
}

void CapsuleCollider::describe(Type<CapsuleCollider>& type) {
    type.base<Collider>();
    DESCRIBE_FIELDS(type, _radius, _height, _axis);
}

void CapsuleCollider::setRadius(float radius) {
    _radius = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    _height = height;
    shapeChanged();
}

void CapsuleCollider::shape(physics::Fixture& fixture, Vec3 scale) const {
    const int axis = static_cast<int>(_axis);
    const Vec3 radii = componentAbs(scale * _radius);
    // The two axes across the capsule give its radius, the larger one winning, and its own axis
    // gives the height. Along y, radius 0.5 and height 2 at scale (1, 3, 2) become radius 1 and
    // height 6.
    fixture.makeCapsule(std::max(radii[(axis + 1) % 3], radii[(axis + 2) % 3]), std::abs(_height * scale[axis]), axis);
}

}  // namespace corvane
