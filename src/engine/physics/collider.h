#pragma once

#include <memory>

#include "engine/core/enum.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace corvane {

class RigidBody;

namespace physics {
struct Fixture;
class TriangleSet;
}  // namespace physics

/// A shape that casts hit and bodies bump into while it is enabled. It follows its object's pose and scale, and is part
/// of the nearest body on that object or above it.
class Collider : public Component {
public:
    static void describe(Type<Collider>& type);

    Collider();
    ~Collider() override;

    /// In world space, and right at any time: straight after a move, while switched off, and on a template.
    Bounds bounds() const;
    /// None while the collider is switched off.
    Ref<RigidBody> body() const;

    /// A trigger stops nothing; it only reports what overlaps it.
    bool isTrigger() const { return _trigger; }
    void setTrigger(bool trigger);

    /// In the object's own space, like all sizes.
    Vec3 center() const { return _center; }
    void setCenter(Vec3 center);

    /// Two surfaces rub with the mean of their frictions and rebound with the larger bounce (0 none, 1 fully).
    float friction = 0.6f;
    float bounce = 0;

protected:
    void onEnable() override;
    void onDisable() override;
    void onMoved() override;

    /// Gives the fixture this collider's shape at a world scale.
    virtual void shape(physics::Fixture& fixture, Vec3 scale) const = 0;
    void shapeChanged();

private:
    friend struct physics::Fixture;

    physics::Fixture& fixture() const;

    bool _trigger = false;
    Vec3 _center;
    mutable std::unique_ptr<physics::Fixture> _fixture;
};

class BoxCollider : public Collider {
public:
    static void describe(Type<BoxCollider>& type);

    Vec3 size() const { return _size; }
    void setSize(Vec3 size);

private:
    void shape(physics::Fixture& fixture, Vec3 scale) const override;

    Vec3 _size = Vec3::one();
};

/// Stays round under an uneven scale, of which it takes the largest part.
class SphereCollider : public Collider {
public:
    static void describe(Type<SphereCollider>& type);

    float radius() const { return _radius; }
    void setRadius(float radius);

private:
    void shape(physics::Fixture& fixture, Vec3 scale) const override;

    float _radius = 0.5f;
};

CORVANE_ENUM(CapsuleAxis, x, y, z);

class CapsuleCollider : public Collider {
public:
    static void describe(Type<CapsuleCollider>& type);

    float radius() const { return _radius; }
    void setRadius(float radius);
    /// From tip to tip; a capsule is never shorter than it is wide.
    float height() const { return _height; }
    void setHeight(float height);

private:
    void shape(physics::Fixture& fixture, Vec3 scale) const override;

    float _radius = 0.5f;
    float _height = 2;
    CapsuleAxis _axis = CapsuleAxis::y;
};

/// What a collision callback is told.
struct Collision {
    Collider& other;
    Vec3 point;
    /// Leads from the other collider towards the one that is told.
    Vec3 normal;

    SceneObject& object() const { return other.object(); }
};

}  // namespace corvane
