/*
 * Chooses the heading that `walk` follows. `getMovementVector` decides whether to stand, then
 * heads for the next waypoint or the goal; `avoidObstacles` bends that heading round what lies
 * ahead, or has `planPath` fill `path`. `findLineOfSight` acts by setting `movementVector`, so the
 * unit walks to the viewpoint before the target. Time stamps space out the checks and hold a
 * detour from frame to frame.
 */
#include "combat/movement/target_chase_handler.h"

#include "combat/attack/attack_handler.h"
#include "combat/health/health_handler.h"
#include "combat/unit_shape.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "level/paths/pathfinder.h"

namespace corvane {

namespace {

/// Seconds for which a detour is kept, and between two looks at the line of sight or the path.
constexpr float kDetourSeconds = 0.5f;
constexpr float kSightCheckSeconds = 0.5f;
constexpr float kPathCheckSeconds = 1;

constexpr int kSightSteps = 5;
constexpr float kSightStepAngle = 22;
constexpr float kSightHeight = 0.5f;
constexpr float kSightThickness = 0.3f;
constexpr float kSightLength = 25;

/// Enough turns to try both sides all the way round.
constexpr int kDetourTurns = 19;
constexpr float kDetourStepAngle = 20;
constexpr float kGroundClearance = 0.1f;

/// How much larger than the unit the box is in which a waypoint counts as passed; a radius for one without a collider.
constexpr float kWaypointMargin = 1.25f;
constexpr float kWaypointRadius = 0.5f;

bool isScenery(const SceneObject& obstacle) {
    const Ref<HealthHandler> health = obstacle.find<HealthHandler>();
    // Things without health count as walls, which are worth a path; other units are stepped round
    // or fought.
    return !health || health->type == HealthType::TYPE_NEUTRAL;
}

}  // namespace

Vec3 TargetChaseHandler::getMovementVector() {
    const float now = Time::now();
    const float gap = getTargetDistance();
    if (movementTarget && requireLineOfSight && now - losCheckStamp > kSightCheckSeconds && gap < maxDistance) {
        findLineOfSight();
    }

    const bool isContent = !movementTarget || (gap >= minDistance && gap <= maxDistance);
    // A zero vector tells `onUpdate` to stand, and the standing stamp lets the next walk start its
    // own minimum time.
    if (isContent && !movementVector && hasMovedLongEnough()) {
        movementStartStamp = kStanding;
        return {};
    }
    if (movementStartStamp < 0) movementStartStamp = now;
    // Looking again at once could turn it straight back towards the obstacle.
    if (avoidingCollision && now - lookStamp < kDetourSeconds) return localMovement;

    const Vec3 goal = path.empty() ? getTargetPosition() : path.front();
    localMovement = (goal - object().position()).flat().normalized();
    // With a minimum of 3, a gap of 2 reverses the heading, so the unit walks directly away.
    if (gap < minDistance) localMovement = -localMovement;
    lookStamp = now;
    avoidObstacles();
    return localMovement;
}

bool TargetChaseHandler::seesTarget(const Ray& ray, float thickness, float length) const {
    const std::optional<CastHit> hit = Physics::sphereCast(ray, thickness, length, losCheckMask);
    // The first thing struck must be the target itself. A cast that strikes nothing, as when the
    // target lies beyond `length`, counts as unseen.
    return hit && &hit->object() == movementTarget.get();
}

void TargetChaseHandler::findLineOfSight() {
    losCheckStamp = Time::now();
    // The earlier viewpoint is dropped first, so with a clear view, or when no spot is found, the
    // unit goes for the target itself.
    movementVector.reset();

    const Vec3 target = centerOf(*movementTarget).withY(kSightHeight);
    const Vec3 here = centerOf(object()).withY(kSightHeight);
    const auto seesFrom = [&](Vec3 spot) { return seesTarget({spot, target - spot}, kSightThickness, kSightLength); };
    if (seesFrom(here)) return;

    for (int step = 1; step <= kSightSteps; ++step) {
        for (const float side : {1.0f, -1.0f}) {
            // Tries 22, -22, 44, -44 and so on up to 110 degrees, at the present distance from the
            // target, so the spots nearest to the unit come first.
            const Quat turn = Quat::angleAxis(side * kSightStepAngle * static_cast<float>(step), Vec3::up());
            const Vec3 spot = target + turn * (here - target);
            if (!seesFrom(spot)) continue;
            movementVector = spot.flat();
            return;
        }
    }
}

void TargetChaseHandler::avoidObstacles() {
    avoidingCollision = false;
    // Lifted so that the sphere does not strike ground at height 0.
    const Vec3 origin =
        collider ? collider->bounds().center.withY(sphereCastThickness + kGroundClearance) : object().position();
    bool mayPlan = path.empty();

    for (int turn = 1; turn <= kDetourTurns; ++turn) {
        const auto hit = Physics::sphereCast({origin, localMovement}, sphereCastThickness, sphereCastLength);
        if (!hit) return;
        SceneObject& obstacle = hit->object();
        if (&obstacle == movementTarget.get() || fightBlocker(obstacle)) return;
        if (mayPlan && isScenery(obstacle)) {
            // The new path is used from the next look on. A failed search is not repeated in this
            // loop.
            if (planPath()) return;
            mayPlan = false;
        }

        const float side = turn % 2 == 0 ? 1 : -1;
        // Each turn adds to the last: turns of -20, 40, -60 and 80 degrees give headings of -20,
        // 20, -40 and 40 from the first one.
        localMovement = Quat::angleAxis(side * kDetourStepAngle * static_cast<float>(turn), Vec3::up()) * localMovement;
        avoidingCollision = true;
    }
}

bool TargetChaseHandler::fightBlocker(SceneObject& blocker) {
    const Ref<HealthHandler> health = blocker.find<HealthHandler>();
    if (!health || health->type != typeToTarget || health->isDead()) return false;
    // Without an attack handler the blocker still ends the search for a detour, and the unit keeps
    // its heading.
    if (attackHandler) {
        attackHandler->setTarget(Ref<SceneObject>(blocker));
        setTarget(blocker);
    }
    return true;
}

bool TargetChaseHandler::planPath() {
    const Ref<Pathfinder> pathfinder = Pathfinder::Instance();
    if (!pathfinder) return false;
    if (auto found = pathfinder->findPath(object().position(), getTargetPosition())) path = std::move(*found);
    // An empty result from the path finder counts as a failure too.
    return !path.empty();
}

void TargetChaseHandler::shortenPath() {
    if (!movementTarget || path.empty() || Time::now() - pathCheckTimestamp <= kPathCheckSeconds) return;
    pathCheckTimestamp = Time::now();

    const auto lengthBy = [&](Vec3 point) {
        return distance(object().position(), point) + distance(point, movementTarget->position());
    };
    // Once the target is in plain view, the remaining waypoints are not needed.
    if (seesTarget(getRayToTarget(), sphereCastThickness, kInfinity)) {
        // If the way by the first waypoint measures 8 and by the second 6, the first is dropped.
        // Walls are not considered here.
        path.clear();
    } else if (path.size() >= 2 && lengthBy(path[0]) > lengthBy(path[1])) {
        path.erase(path.begin());
    }
}

void TargetChaseHandler::passWaypoint() {
    // Needs a path that is not empty, which `onUpdate` checks.
    bool isThere = distanceSquared(object().position(), path.front()) < square(kWaypointRadius);
    if (collider) {
        const Bounds body = collider->bounds();
        // Replaces the radius test. The margin is added to the full size: a body 1 wide gives a
        // box 2.25 wide, or 1.125 to either side of its centre.
        isThere =
            Bounds::fromCenterSize(body.center, body.size() + Vec3::one() * kWaypointMargin).contains(path.front());
    }
    if (isThere) path.erase(path.begin());
}

}  // namespace corvane
