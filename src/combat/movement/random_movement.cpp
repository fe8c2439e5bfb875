/*
 * Gives the chaser a new random point after each short wait, whether or not it has reached the
 * last one.
 */
#include "combat/movement/random_movement.h"

#include "combat/movement/target_chase_handler.h"
#include "engine/core/random.h"
#include "state/wait_utils.h"

namespace corvane {

namespace {

constexpr float kWanderRadius = 4;
constexpr int kNearestArrival = 2;
constexpr int kFarthestArrival = 3;
/// Keeps the body from falling asleep.
constexpr Vec3 kNudge{0, 0, 0.0001f};

float randomArrival() { return static_cast<float>(Random::range(kNearestArrival, kFarthestArrival + 1)); }

}  // namespace

void RandomMovement::onStart() {
    targetChaseHander = find<TargetChaseHandler>();
    // `wander` measures from this spot, so it is set before the routine starts.
    initialPosition = object().position();
    start(wander());
}

Routine RandomMovement::wander() {
    while (true) {
        // Counted from the starting spot, not the current one, so the points never drift farther
        // off than the radius.
        const Vec3 offset = (Random::insideUnitSphere() * kWanderRadius).flat();
        targetChaseHander->minDistance = randomArrival();
        targetChaseHander->maxDistance = randomArrival();
        targetChaseHander->setTarget(initialPosition + offset);
        object().moveBy(kNudge);
        co_await WaitUtils::General::WaitFor300Ms;
    }
}

}  // namespace corvane
