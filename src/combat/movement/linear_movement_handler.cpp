/*
 * Moves a shot in a straight line that subclasses can bend. In each physics step `steer` settles
 * `direction`, then `advance` moves the object along it. With a `targetCollider` the course is
 * renewed at each step; without one it is kept. One variant adds an approach to a set height after
 * that step, the other a sway in `onUpdate`.
 */
#include "combat/movement/linear_movement_handler.h"

#include "combat/projectiles/bullet_handler.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"

namespace corvane {

namespace {

constexpr float kArrivalDistance = 0.1f;
constexpr float kHeightTolerance = 0.001f;
constexpr float kWidestSway = 90;

}  // namespace

void LinearMovementHandler::describe(Type<LinearMovementHandler>& type) {
    type.base<AimedMovementHandler>();
    DESCRIBE_FIELDS(type, targetPositionY);
}

void LinearMovementHandler::onStart() {
    AimedMovementHandler::onStart();
    bh = find<BulletHandler>();
}

Vec3 LinearMovementHandler::aimPointOn(const Collider& collider) const {
    const Vec3 centre = collider.bounds().center;
    return targetPositionY == 0 ? centre : centre.withY(targetPositionY);
}

std::optional<float> LinearMovementHandler::distanceToTarget() const {
    const std::optional<Vec3> goal = target ? target->position() : movementVector;
    if (!goal) return {};
    return distance(object().position(), *goal);
}

bool LinearMovementHandler::hasReachedTarget() const {
    // Without a goal the distance counts as infinite, so it is never reached.
    return distanceToTarget().value_or(kInfinity) < kArrivalDistance;
}

float LinearMovementHandler::getTimeToTarget() const { return speed == 0 ? 0 : distanceToTarget().value_or(0) / speed; }

void LinearMovementHandler::onPhysicsStep() {
    // Locked on to a unit that has gone back to its pool, a shot would hang where that unit last stood.
    if (targetCollider && !targetCollider->isActiveAndEnabled()) setTarget(Ref<SceneObject>());
    steer();
    advance();
}

void LinearMovementHandler::steer() {
    if (targetCollider) {
        // At its target the vector can be zero; the old course is kept then, as a zero `direction`
        // would stop the shot.
        if (const Vec3 toTarget = getDirectionVector(); toTarget != Vec3::zero()) direction = toTarget;
    } else if (bh && bh->type == HealthType::TYPE_FRIENDLY) {
        direction.y = 0;
    }
}

void LinearMovementHandler::advance() {
    const Vec3 position = object().position();
    const Vec3 step = direction * Time::delta() * speed;
    Vec3 next = position + step;
    if (targetCollider) {
        const Vec3 centre = targetCollider->bounds().center;
        // A step of 0.6 with 0.4 left would fly past and have to turn back, so it ends at the
        // centre.
        if (step.lengthSquared() > distanceSquared(position, centre)) next = centre;
    }
    // Comes before the move, while `next` still lies ahead; afterwards it would be the object's
    // own position.
    object().lookAt(next);
    object().setPosition(next);
}

void ConstantYMovementHandler::describe(Type<ConstantYMovementHandler>& type) {
    type.base<LinearMovementHandler>();
    DESCRIBE_FIELDS(type, TargetYPos, posApproachSpeed);
}

void ConstantYMovementHandler::setTarget(Vec3 point) {
    movementVector = point.flat();
    direction = (point - object().position()).flat().normalized();
}

void ConstantYMovementHandler::onPhysicsStep() {
    direction.y = 0;
    LinearMovementHandler::onPhysicsStep();

    const float gap = TargetYPos - object().position().y;
    // From height 2 with 0.5 as the goal, the gap is -1.5, so it sinks, at a rate that does not
    // depend on `speed`.
    if (std::abs(gap) > kHeightTolerance) object().moveBy(Vec3::up() * (sign(gap) * posApproachSpeed * Time::delta()));
}

void SineMovementHandler::describe(Type<SineMovementHandler>& type) {
    type.base<LinearMovementHandler>();
    DESCRIBE_FIELDS(type, Amplitude, Interval);
}

void SineMovementHandler::onUpdate() {
    // Beyond 90 degrees the added motion would point backwards, hence the clamp. With the defaults
    // the sine first peaks at 0.125 s, for a sway of 60 degrees.
    const float sway = clamp(Amplitude * std::sin(2 * kPi * Time::now() / Interval), -kWidestSway, kWidestSway);
    object().moveBy(Quat::angleAxis(sway, Vec3::up()) * direction * (speed * Time::delta()));
}

}  // namespace corvane
