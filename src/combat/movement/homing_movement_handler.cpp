/*
 * Bends a shot's flight towards its locked collider, and lets a straight shot become a homing one
 * after a delay. The switch disables the straight mover and configures a homing one; when the
 * pooled object is deactivated, both added behaviours remove themselves and the straight mover is
 * enabled again.
 */
#include "combat/movement/homing_movement_handler.h"

#include "engine/scene/describe.h"

namespace corvane {

void HomingMovementHandler::describe(Type<HomingMovementHandler>& type) {
    type.base<LinearMovementHandler>();
    DESCRIBE_FIELDS(type, AngularSpeed, MaxHomingAngle, DestroyScriptOnEnd);
}

void HomingMovementHandler::steer() {
    if (!targetCollider) return;
    const Vec3 desired = getDirectionVector();
    // A target outside the angle is not forgotten: the shot keeps its direction and turns again if
    // the angle narrows.
    if (desired != Vec3::zero() && angle(direction, desired) < MaxHomingAngle) {
        direction = rotateTowards(direction, desired, AngularSpeed * Time::delta()).normalized();
    }
}

void HomingMovementHandler::onDisable() {
    // Disabling the component alone keeps it; only deactivation of the whole object leads to its
    // removal.
    if (!DestroyScriptOnEnd || object().isActive()) return;
    OnDestroyScriptOnEndAction();
    // At once, since the pool may hand the object out again within this frame.
    destroyNow(this);
}

using HomingSwitch = SwitchFromLinearToHomingMovementHandlerAfterTime;

void HomingSwitch::describe(Type<HomingSwitch>& type) {
    DESCRIBE_FIELDS(type, SwitchTime, TargetToSwitchTo, BulletsSpeedToSet, AngularSpeedToSet, MaxHomingAngleToSet);
}

void HomingSwitch::onPhysicsStep() {
    if (SwitchTime <= 0 || Switched) return;
    ElapsedTime += Time::delta();
    if (ElapsedTime >= SwitchTime) switchToHoming();
}

void HomingSwitch::switchToHoming() {
    Switched = true;
    // Looked up before the homing mover is added, as that one is a linear mover too.
    LMH = find<LinearMovementHandler>();
    if (LMH) LMH->setEnabled(false);

    const Ref<HomingMovementHandler> homing = object().findOrAdd<HomingMovementHandler>();
    homing->setEnabled(true);
    homing->setTarget(TargetToSwitchTo);
    homing->speed = BulletsSpeedToSet;
    homing->AngularSpeed = AngularSpeedToSet;
    homing->MaxHomingAngle = MaxHomingAngleToSet;
    homing->DestroyScriptOnEnd = true;
}

void HomingSwitch::onDisable() {
    if (LMH) LMH->setEnabled(true);
    // Also when it has not switched yet, or the next straight shot from this pool would home.
    if (!object().isActive()) destroyNow(this);
}

}  // namespace corvane
