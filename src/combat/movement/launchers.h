#pragma once

#include "combat/movement/movement_handler.h"
#include "combat/projectiles/bullet_of_group.h"

namespace corvane {

/// The base of the movers that are sent to a point once, and cannot be steered afterwards.
class Launcher : public MovementHandler {
public:
    static void describe(Type<Launcher>& type);

    bool hasReachedTarget() const override { return false; }
    bool hasTarget() const override { return false; }
    using MovementHandler::setTarget;
    /// Aims at where the object is now. None is ignored.
    void setTarget(Ref<SceneObject> target) override;
    Vec3 getDirectionVector() const override { return {}; }

    /// A point that is farther away is fallen short of.
    float maxDistance = 10;

protected:
    /// Over the ground.
    float reachTowards(Vec3 point) const;
};

/// Throws its body in an arc that is the higher the farther it goes.
class PhysicsLauncher : public Launcher {
public:
    static void describe(Type<PhysicsLauncher>& type);

    using Launcher::setTarget;
    void setTarget(Vec3 point) override;
    float getTimeToTarget() const override;

    float maxArcHeight = 0;
    float minArcHeight = 0;

private:
    float riseTime() const;

    float arcHeight = 0;
};

/// One missile of a volley, which sinks to the ground at its point. The first two fly straight, and each further pair
/// bows out wider to either side. Here `speed` is whole flights a second.
class MissileLauncher : public Launcher, public IBulletOfGroup {
public:
    static void describe(Type<MissileLauncher>& type);

    bool hasReachedTarget() const override { return dist < time * dist; }
    using Launcher::setTarget;
    /// Also slows the missile by a random share, so that a volley spreads out.
    void setTarget(Vec3 point) override;
    float getTimeToTarget() const override { return 1 / speed; }
    void SetNumber(int numberInVolley) override { number = numberInVolley; }

    float amplitude = 0;

private:
    void onPhysicsStep() override;

    Vec3 startPos;
    Vec3 forwardToTarget;
    float dist = 0;
    /// From 0 at the launch to 1 at the point.
    float time = 0;
    int number = 0;
};

}  // namespace corvane
