/*
 * Walks the character to the current objective or, in a horde session, to a hostile unit, when a
 * console command switches it on. A routine asks the route for a goal and then for a leg, and
 * repeats the motor's step in that leg's direction each frame until the leg runs out. The route
 * keeps the waypoints, the prey and the progress clock between legs, and is built afresh each time
 * the autopilot starts.
 */
#include <algorithm>

#include "combat/health/health_handler.h"
#include "combat/hero/third_person_character.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "level/paths/pathfinder.h"
#include "level/session/level_info.h"
#include "level/session/mission_controller.h"
#include "objectives/objective_handler.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr float kProbeRadius = 1;
constexpr float kProbeHeight = 1.1f;
constexpr float kProbeLength = 2;
constexpr int kProbeStepDegrees = 15;
constexpr float kSpeedFactor = 2;
constexpr float kReplanSeconds = 0.5f;
constexpr float kEscapeSeconds = 1;
constexpr float kProgressCheckSeconds = 2;
constexpr float kLeastProgress = 2;
constexpr float kWaypointReach = 1.5f;
/// How far inside an objective's capture range the walk ends.
constexpr float kCaptureMargin = 0.5f;

// The sphere's centre is 1.1 above the given position and its radius is 1, so it passes 0.1 above
// that level and does not catch on flat floor.
std::optional<CastHit> probe(Vec3 from, Vec3 direction, float length) {
    return Physics::sphereCast({from + Vec3::up() * kProbeHeight, direction.flat().normalized()}, kProbeRadius, length);
}

// Tries straight ahead first, then turns of 15, 30 and so on up to 345 degrees about the vertical,
// and takes the first that is free for 2 units. When all are blocked the wish is returned
// unchanged, so the walk pushes on and the stuck check has to free it.
Vec3 steerClear(Vec3 from, Vec3 direction) {
    for (int degrees = 0; degrees < 360; degrees += kProbeStepDegrees) {
        const Vec3 turned = Quat::angleAxis(static_cast<float>(degrees), Vec3::up()) * direction.flat();
        if (!probe(from, turned, kProbeLength)) return turned;
    }
    return direction;
}

/// Plans the autopilot's walk, one leg at a time.
class Route {
public:
    struct Goal {
        Vec3 position;
        float range = 0;
    };

    struct Leg {
        /// Zero when there is nowhere to go.
        Vec3 direction;
        float endTime = 0;
    };

    Route(Vec3 start, bool withBonusObjectives) : withBonus(withBonusObjectives), checkedPosition(start) {}

    std::optional<Goal> findGoal(Vec3 position) {
        const Ref<MissionController> mission = MissionController::Instance();
        if (!mission) return {};
        const Ref<SceneObject> place =
            withBonus ? mission->getCurrentObjectiveObjectIncludeOptionals() : mission->getCurrentObjectiveObject();
        const Ref<IObjectiveHandler> objective = place ? place->find<IObjectiveHandler>() : nullptr;
        if (!objective) return {};

        // An objective is needed even for the hunt, because its capture range also decides how
        // near the prey the walk ends.
        const bool isHunting = GameData::Instance()->isHordeSession() && findPrey(position);
        return Goal{isHunting ? prey->position() : objective->GetCapturePosition(), objective->GetCaptureRange()};
    }

    Leg nextLeg(Vec3 position, const Goal& goal) {
        Leg leg{goal.position - position, Time::now() + kReplanSeconds};
        const float remaining = leg.direction.length();
        // The last unit of the way is left out, so that something standing at the goal itself does
        // not count as an obstacle.
        if (ThirdPersonCharacter::isPathBlocked(position, leg.direction, remaining - 1)) plan(position, goal.position);
        if (isStuck(position)) {
            // A random spot nearby replaces the planned path, and the longer leg gives the
            // character time to get there before the next decision.
            const auto aside = [] { return static_cast<float>(Random::range(-2, 2)); };
            plan(position, position + Vec3{aside(), 0, aside()});
            leg.endTime = Time::now() + kEscapeSeconds;
        }

        const auto isAhead = [&](Vec3 point) { return distance(point, position) >= kWaypointReach; };
        // Drops the leading waypoints that are nearer than 1.5 and stops at the first farther one.
        // If all are reached the path becomes empty and the direction stays straight at the goal.
        waypoints.erase(waypoints.begin(), std::ranges::find_if(waypoints, isAhead));
        if (!waypoints.empty()) {
            Pathfinder::drawPath(waypoints);
            leg.direction = waypoints.front() - position;
        }
        // Arrival is measured to the goal, not to the waypoint: with a capture range of 3 the walk
        // ends within 2.5.
        leg.direction = remaining < goal.range - kCaptureMargin ? Vec3::zero() : steerClear(position, leg.direction);
        return leg;
    }

private:
    bool findPrey(Vec3 position) {
        // The prey is kept until it is gone, inactive or dead, so the autopilot does not swing
        // between targets with every leg.
        if (!prey || !prey->isActive() || prey->find<HealthHandler>()->isDead()) {
            prey = LevelInfo::Instance()->findClosestPriorityAdjusted(position, HealthType::TYPE_HOSTILE);
        }
        return static_cast<bool>(prey);
    }

    void plan(Vec3 from, Vec3 to) {
        if (const Ref<Pathfinder> finder = Pathfinder::Instance()) {
            // A failed search empties the path, whereas with no pathfinder the old waypoints
            // remain.
            waypoints = finder->findPath(from, to).value_or(Pathfinder::Path());
        }
    }

    // Compares positions at least 2 seconds apart and answers false in between. The exchange
    // stores the new position while handing back the old one for the distance.
    bool isStuck(Vec3 position) {
        if (Time::now() - checkTime < kProgressCheckSeconds) return false;
        checkTime = Time::now();
        return distance(std::exchange(checkedPosition, position), position) < kLeastProgress;
    }

    bool withBonus;
    Pathfinder::Path waypoints;
    Ref<SceneObject> prey;
    Vec3 checkedPosition;
    float checkTime = Time::now();
};

}  // namespace

// Only the first hit is examined, so an obstacle behind a unit goes unnoticed until the unit is
// out of the way.
bool ThirdPersonCharacter::isPathBlocked(Vec3 from, Vec3 direction, float distance) {
    const std::optional<CastHit> hit = probe(from, direction, distance);
    return hit && !hit->object().find<HealthHandler>();
}

void ThirdPersonCharacter::toggleAutopilot(bool withBonusObjectives) {
    isAiOn = !isAiOn;
    // Comes before the start, so two walks can never drive the character together. Either command
    // also ends a walk that the other began.
    stopRoutines();
    if (isAiOn) start(moveToObjective(withBonusObjectives));
}

Routine ThirdPersonCharacter::moveToObjective(bool withBonusObjectives) {
    Route route(getPosition(), withBonusObjectives);
    for (;;) {
        const std::optional<Route::Goal> goal = route.findGoal(getPosition());
        const Route::Leg leg = goal ? route.nextLeg(getPosition(), *goal) : Route::Leg();
        if (leg.direction == Vec3::zero()) {
            if (goal) Stop();
            // Each pass must give up the frame, or the endless loop would never return. The
            // walking branch does so too, since a leg with a direction ends in the future.
            co_await nextFrame();
            continue;
        }
        while (Time::now() < leg.endTime) {
            step(leg.direction, false, false, kSpeedFactor);
            co_await nextFrame();
        }
    }
}

}  // namespace corvane
