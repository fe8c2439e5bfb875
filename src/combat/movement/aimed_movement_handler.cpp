/*
 * Stores a shot's aim as a fixed point and, unless locking is prevented, a collider to follow.
 * Giving an object aims at its point first and records the lock afterwards; later direction
 * queries prefer the collider's current centre, then the point, and give zero with neither.
 */
#include "combat/movement/aimed_movement_handler.h"

#include "engine/physics/collider.h"
#include "engine/scene/describe.h"

namespace corvane {

void AimedMovementHandler::describe(Type<AimedMovementHandler>& type) {
    type.base<MovementHandler>();
    DESCRIBE_FIELDS(type, preventTargetLock, target);
}

void AimedMovementHandler::onStart() {
    if (target) setTarget(target);
}

void AimedMovementHandler::setTarget(Ref<SceneObject> unit) {
    const Ref<Collider> collider = unit ? unit->find<Collider>() : nullptr;
    if (unit) setTarget(collider ? aimPointOn(*collider) : unit->position());
    // Assigned for null as well, which releases a lock but leaves the point in force.
    target = preventTargetLock ? nullptr : unit;
    targetCollider = preventTargetLock ? nullptr : collider;
}

void AimedMovementHandler::setTarget(Vec3 point) {
    movementVector = point;
    direction = (point - object().position()).normalized();
}

Vec3 AimedMovementHandler::aimPointOn(const Collider& collider) const { return collider.bounds().center; }

Vec3 AimedMovementHandler::getDirectionVector() const {
    const std::optional<Vec3> goal = targetCollider ? targetCollider->bounds().center : movementVector;
    return goal ? (*goal - object().position()).normalized() : Vec3::zero();
}

}  // namespace corvane
