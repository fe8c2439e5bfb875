#pragma once

#include <memory>

#include "engine/core/enum.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace corvane {

namespace physics {
struct Body;
}

/// A set of world axes; each is one bit.
CORVANE_ENUM(Axes, none, x, y, xy, z, xz, yz, xyz);

constexpr Axes operator|(Axes a, Axes b) { return static_cast<Axes>(static_cast<int>(a) | static_cast<int>(b)); }
constexpr Axes without(Axes a, Axes b) { return static_cast<Axes>(static_cast<int>(a) & ~static_cast<int>(b)); }
constexpr bool includes(Axes a, Axes b) { return (a | b) == a; }

/// Hands its object to the simulation, with the colliders on and below it as its shape. The object can still be placed
/// by hand at any time. A body falls asleep when it has been at rest for a moment, and wakes by itself.
///
/// A body whose height is frozen is a walker: it keeps exactly that height, glides over floors and their seams, and
/// slides along whatever it meets without friction. Only `drag` slows it down.
class RigidBody : public Component {
public:
    static void describe(Type<RigidBody>& type);

    RigidBody();
    ~RigidBody() override;

    /// It is kept while the object is switched off.
    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    /// Radians per second about each world axis.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 velocity);

    /// Pushes for the length of the next physics step.
    void addForce(Vec3 force);
    /// Changes the velocity at once, by impulse / mass.
    void addImpulse(Vec3 impulse);
    /// An impulse away from `centre` that fades to nothing for a body whose surface is `radius` away.
    void addExplosionImpulse(float strength, Vec3 centre, float radius);
    /// Moves there now, keeping the velocity. The next step pushes the body back out of whatever it has entered.
    void moveTo(Vec3 position);

    /// A kinematic body stays where it is put, ignores forces and velocities, and shoves other bodies aside.
    bool isKinematic() const { return _kinematic; }
    void setKinematic(bool kinematic);

    float mass() const { return _mass; }
    void setMass(float mass);
    bool usesGravity() const { return _gravity; }
    void setUsesGravity(bool gravity);
    Axes frozenPosition() const { return _freezePosition; }
    void setFrozenPosition(Axes axes);
    Axes frozenRotation() const { return _freezeRotation; }
    void setFrozenRotation(Axes axes);

    bool isAsleep() const;

    /// The share of the speed that is lost per second.
    float drag = 0;
    float angularDrag = 0.05f;

protected:
    void onEnable() override;
    void onDisable() override;
    void onMoved() override;

private:
    friend struct physics::Body;

    void settingsChanged();
    void wake();

    float _mass = 1;
    bool _gravity = true;
    bool _kinematic = false;
    Axes _freezePosition = Axes::none;
    Axes _freezeRotation = Axes::none;
    std::unique_ptr<physics::Body> _body;
};

}  // namespace corvane
