#pragma once

#include "combat/movement/movement_handler.h"

namespace corvane {

/// The base of the movers of shots, which are aimed at a point or locked on to an object's collider.
class AimedMovementHandler : public MovementHandler {
public:
    static void describe(Type<AimedMovementHandler>& type);

    bool hasReachedTarget() const override { return false; }
    bool hasTarget() const override { return target || movementVector; }
    /// With none, the point and the direction stay.
    void setTarget(Ref<SceneObject> unit) override;
    /// A lock on an object stays.
    void setTarget(Vec3 point) override;
    Vec3 getDirectionVector() const override;
    float getTimeToTarget() const override { return 0; }

    /// A target object only gives the first direction.
    bool preventTargetLock = false;
    /// One that is set before the start is aimed at then.
    Ref<SceneObject> target;

protected:
    void onStart() override;
    virtual Vec3 aimPointOn(const Collider& collider) const;

    Ref<Collider> targetCollider;
    Vec3 direction;
};

}  // namespace corvane
