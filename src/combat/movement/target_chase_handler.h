#pragma once

#include <vector>

#include "combat/health/health_type.h"
#include "combat/movement/movement_handler.h"
#include "engine/core/geometry.h"
#include "engine/scene/layers.h"

namespace corvane {

class AttackHandler;
class RigidBody;

/// Walks a unit to a point, or keeps it within a band of distance from an object. It steps round other units, asks the
/// path finder for a way round walls, and can guard a place.
class TargetChaseHandler : public MovementHandler {
public:
    /// For `minDistance` and `maxDistance`.
    static constexpr float kNoBound = -1;

    static void describe(Type<TargetChaseHandler>& type);

    bool hasReachedTarget() const override;
    bool hasTarget() const override { return movementTarget || movementVector; }
    /// A point that was set earlier is walked to first. None drops both.
    void setTarget(Ref<SceneObject> target) override;
    void setTarget(Vec3 point) override;
    Vec3 getDirectionVector() const override { return localMovement; }
    /// -1 without a target object.
    float getTimeToTarget() const override;

    /// The point, else a little ahead of the target object, else one unit ahead of the chaser.
    Vec3 getTargetPosition() const;
    float getTargetDistance() const;
    Ray getRayToTarget() const;

    /// A guard that has strayed goes back when its target is far off. Each of these replaces the other.
    void setDefendObject(Ref<SceneObject> guarded);
    Ref<SceneObject> getDefendObject() const { return defendObject; }
    void setDefendPosition(Vec3 point);

    /// It is content this near to its target.
    float maxDistance = kNoBound;
    /// It backs away from a nearer target. For a point, this is how near counts as there.
    float minDistance = kNoBound;
    /// A moving target is led only when it is at least this many seconds away, and by no more than the second value.
    float timeCompensationLimit = 0;
    float maxTimeCompensation = 0;
    /// Degrees a second, while it follows no path.
    float maxAngleDelta = 0;
    /// Once under way it walks at least this long, so that it does not stutter behind a slower target.
    float minMovementTime = 0;
    /// It goes round its target to a spot from which it can see it.
    bool requireLineOfSight = false;

private:
    static constexpr float kStanding = -1;

    void onCreate() override;
    void onUpdate() override;

    Vec3 leadOnTarget() const;
    bool hasMovedLongEnough() const;
    void guard();
    void returnToPost();
    void walk(Vec3 heading);

    // Choosing the way, in target_chase_steering.cpp.
    Vec3 getMovementVector();
    void findLineOfSight();
    bool seesTarget(const Ray& ray, float thickness, float length) const;
    void avoidObstacles();
    bool fightBlocker(SceneObject& blocker);
    bool planPath();
    void shortenPath();
    void passWaypoint();

    Ref<SceneObject> movementTarget;
    Ref<MovementHandler> targetMovementHandler;
    Ref<SceneObject> defendObject;
    std::optional<Vec3> defendPosition;

    Ref<Collider> collider;
    Ref<RigidBody> rigidBody;
    Ref<AttackHandler> attackHandler;
    /// The side whose units it fights when they are in its way.
    HealthType typeToTarget = HealthType::TYPE_NONE;
    float sphereCastThickness = 1;
    float sphereCastLength = 1;
    LayerMask losCheckMask;

    Vec3 localMovement;
    bool avoidingCollision = false;
    std::vector<Vec3> path;
    float lookStamp = 0;
    float pathCheckTimestamp = 0;
    float losCheckStamp = 0;
    float movementStartStamp = kStanding;
};

}  // namespace corvane
