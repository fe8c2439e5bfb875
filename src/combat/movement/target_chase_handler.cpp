/*
 * Does the walking, while the steering methods pick the way. Each update drops an inactive target,
 * lets a guard change its goal, asks `getMovementVector` for a heading and walks along it unless
 * the goal is reached. A point in `movementVector` takes precedence over the object in
 * `movementTarget`. Changing either through `setTarget` clears `path`, whose waypoints led to the
 * old goal.
 */
#include "combat/movement/target_chase_handler.h"

#include "combat/attack/attack_handler.h"
#include "combat/health/health_handler.h"
#include "combat/unit_shape.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

namespace corvane {

namespace {

constexpr int kSeeThroughLayer = 4;
/// A guard is at its post within the first distance, and gives up on a target that is farther off than the second.
constexpr float kPostRadius = 5;
constexpr float kPursuitLimit = 20;

}  // namespace

void TargetChaseHandler::describe(Type<TargetChaseHandler>& type) {
    type.base<MovementHandler>();
    DESCRIBE_FIELDS(type, maxDistance, minDistance, timeCompensationLimit, maxTimeCompensation, maxAngleDelta,
                    minMovementTime, requireLineOfSight);
    DESCRIBE_STATE(type, movementTarget, path);
}

void TargetChaseHandler::onCreate() {
    collider = find<Collider>();
    rigidBody = find<RigidBody>();
    attackHandler = find<AttackHandler>();
    if (collider) {
        // A unit 1.2 wide has a half width of 0.6, so it casts a sphere of 0.3 over a length of
        // 1.6.
        const float halfWidth = collider->bounds().extents.x;
        sphereCastThickness = halfWidth / 2;
        sphereCastLength = halfWidth + 1;
    }
    const Ref<HealthHandler> health = find<HealthHandler>();
    // Only a hostile unit is given a side to fight; others keep `TYPE_NONE`.
    if (health && health->type == HealthType::TYPE_HOSTILE) typeToTarget = HealthType::TYPE_FRIENDLY;
    // Objects on these layers neither block the view nor count as seen.
    losCheckMask = ~(LayerMask::named({"Enemy"}) | LayerMask::layer(kSeeThroughLayer));
}

void TargetChaseHandler::setTarget(Ref<SceneObject> target) {
    movementTarget = target;
    if (target) {
        targetMovementHandler = target->find<MovementHandler>();
    } else {
        movementVector.reset();
    }
    path.clear();
}

void TargetChaseHandler::setTarget(Vec3 point) {
    // Has to come first, as it resets `movementVector`.
    setTarget(Ref<SceneObject>());
    movementVector = point;
}

void TargetChaseHandler::setDefendObject(Ref<SceneObject> guarded) {
    defendObject = guarded;
    defendPosition.reset();
}

void TargetChaseHandler::setDefendPosition(Vec3 point) {
    defendPosition = point;
    defendObject = nullptr;
}

bool TargetChaseHandler::hasMovedLongEnough() const { return Time::now() - movementStartStamp >= minMovementTime; }

bool TargetChaseHandler::hasReachedTarget() const {
    if (!hasMovedLongEnough()) return false;
    const float gap = getTargetDistance();
    // For a point only nearness counts. For an object the gap must lie within the band: with
    // bounds of 2 and 5, a gap of 1 is not yet right and the unit backs off.
    if (movementVector) return gap <= minDistance;
    return (maxDistance == kNoBound || gap <= maxDistance) && (minDistance == kNoBound || gap >= minDistance);
}

float TargetChaseHandler::getTimeToTarget() const {
    return movementTarget ? distance(object().position(), movementTarget->position()) / speed : -1;
}

Vec3 TargetChaseHandler::getTargetPosition() const {
    if (movementVector) return *movementVector;
    if (movementTarget) return movementTarget->position() + leadOnTarget();
    return object().position() + object().forward();
}

/// One frame of the target's movement. More would make the distance band jump about whenever the target turns.
Vec3 TargetChaseHandler::leadOnTarget() const {
    if (!targetMovementHandler || !targetMovementHandler->isMoving()) return {};
    if (getTimeToTarget() < timeCompensationLimit) return {};

    // With a frame of 0.02 s, a target speed of 5 and a direction of length 1, the lead is at most
    // 0.1. A `maxTimeCompensation` of 0 switches it off.
    const float lookAhead = std::min(Time::delta(), maxTimeCompensation);
    Vec3 lead = targetMovementHandler->getDirectionVector() * (targetMovementHandler->speed * lookAhead);
    const Vec3 facing = object().forward();
    if (sign(lead.x) != sign(facing.x)) lead.x = 0;
    if (sign(lead.y) != sign(facing.y)) lead.y = 0;
    return lead;
}

float TargetChaseHandler::getTargetDistance() const { return distance(object().position(), getTargetPosition()); }

Ray TargetChaseHandler::getRayToTarget() const {
    if (!movementTarget) return {Vec3::zero(), Vec3::up()};
    const Vec3 from = centerOf(object());
    return {from, (centerOf(*movementTarget) - from).normalized()};
}

void TargetChaseHandler::onUpdate() {
    if (movementTarget && !movementTarget->isActive()) setTarget(Ref<SceneObject>());
    if (defendPosition || defendObject) guard();
    shortenPath();

    // Asked for before `hasReachedTarget`, which reads the movement stamp that this call updates.
    const Vec3 heading = getMovementVector();
    if (heading != Vec3::zero() && !hasReachedTarget()) walk(heading);

    if (!path.empty()) {
        passWaypoint();
    } else if (movementVector && hasReachedTarget()) {
        movementVector.reset();
    }
}

void TargetChaseHandler::guard() {
    const Vec3 post = defendPosition ? *defendPosition : defendObject->position();
    if (distance(object().position(), post) <= kPostRadius) {
        // Near the post only an order to return is cleared; a chase after something else goes on.
        if (getTargetPosition() != post) return;
        setTarget(Ref<SceneObject>());
        movementStartStamp = Time::now();
        return;
    }

    const Ref<SceneObject> foe = attackHandler ? attackHandler->getTarget() : nullptr;
    // A foe in attack range is followed however far away the post is. Otherwise the limit applies
    // to the distance from the current target, not from the post.
    if (foe && attackHandler->isInAttackRange()) {
        if (movementTarget != foe) setTarget(foe);
    } else if (getTargetDistance() > kPursuitLimit) {
        returnToPost();
    }
}

void TargetChaseHandler::returnToPost() {
    if (defendPosition) {
        setTarget(*defendPosition);
    } else if (!defendObject->isActive()) {
        // Nothing is left to guard, so `guard` is not called again until a new post is set.
        defendObject = nullptr;
    } else if (movementTarget != defendObject) {
        setTarget(defendObject);
    }
    // Otherwise `guard` could take up the same foe again on the way back.
    if (attackHandler) attackHandler->setTarget(Ref<SceneObject>());
}

void TargetChaseHandler::walk(Vec3 heading) {
    SceneObject& unit = object();
    // At 180 degrees a second and a frame of 0.02 s, it turns by at most 3.6 degrees. On a path it
    // faces its heading at once, so it does not swing wide of the waypoints.
    if (path.empty()) heading = rotateTowards(unit.forward(), heading, maxAngleDelta * Time::delta());
    unit.lookAlong(heading.flat());

    // Goes along the facing after the turn, not along `heading`, so a limited turn makes a curve.
    const Vec3 next = unit.position() + unit.forward() * (speed * Time::delta());
    if (rigidBody) {
        rigidBody->moveTo(next);
    } else {
        unit.setPosition(next);
    }
}

}  // namespace corvane
