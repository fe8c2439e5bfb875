#pragma once

#include "combat/movement/movement_handler.h"

namespace corvane {

class TeslaBeamHandler;

/// The mover of the tesla gun's projectile, which goes nowhere: it only arms the beam that the projectile carries.
class TeslaMovementHandler : public MovementHandler {
public:
    static void describe(Type<TeslaMovementHandler>& type);

    bool hasReachedTarget() const override { return false; }
    bool hasTarget() const override { return target || movementVector; }
    void setTarget(Ref<SceneObject> newTarget) override;
    void setTarget(Vec3 point) override;
    Vec3 getDirectionVector() const override;
    float getTimeToTarget() const override { return 0; }

private:
    void onStart() override;

    /// Keeps only the point at which the target stood.
    bool preventTargetLock = false;
    Ref<SceneObject> target;
    Ref<TeslaBeamHandler> mainBeam;

    Ref<Collider> _targetCollider;
};

}  // namespace corvane
