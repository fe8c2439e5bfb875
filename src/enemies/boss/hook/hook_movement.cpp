/*
 * Grows a line point by point, then cuts it back and deactivates the object for its next use.
 * `StartSpreading` begins a throw; time running out or a touch leads to `startShrinking`, and
 * `shrink` ends it. `isSpreading` and `isShrinking` hold the phase and are not set together.
 * Meanwhile each physics step moves the line's root along with the thrower and the trigger to the
 * newest point.
 */
#include "enemies/boss/hook/hook_movement.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "state/debug.h"

namespace corvane {
namespace {

constexpr float kHeight = 0.5f;
constexpr float kDistanceFromThrower = 2;
constexpr float kWobbleRadiansPerSecond = 10;
constexpr float kWobblePerPoint = 0.1f;

}  // namespace

void HookMovement::onCreate() {
    lineRenderer = find<LineRenderer>();
    boxCollider = find<BoxCollider>();
}

void HookMovement::setWhileIdle(float& setting, float value) const {
    if (isSpreading || isShrinking) {
        return Debug::LogWarning("Don't change values while script is spreading or shrinking line");
    }
    setting = value;
}

void HookMovement::StartSpreading(Ref<SceneObject> thrower, Vec3 direction) {
    OnPlayerGrab.clear();
    parent = thrower;
    movementVector = direction;
    lineRenderer->setPositionCount(0);
    place();
    startTimestamp = Time::now();
    isPulling = false;
    isSpreading = true;
}

void HookMovement::place() {
    // If the thrower is gone, the line carries on from where it last was.
    if (parent) object().setPosition((parent->position() + movementVector * kDistanceFromThrower).withY(kHeight));
    object().lookAlong(movementVector);
    if (!lineRenderer->positions.empty()) boxCollider->setCenter(lineRenderer->positions.back());
}

void HookMovement::onUpdate() {
    if (isSpreading) spread();
    if (isShrinking) shrink();
}

void HookMovement::spread() {
    const float elapsed = Time::now() - startTimestamp;
    // Returning here also keeps a duration of zero from reaching the division below.
    if (elapsed >= spreadingDuration) return startShrinking();

    // The sway widens toward the tip, from 0.1 at the first point to 1 at the tenth. Each point
    // keeps the offset it was born with, which gives the line its waves.
    const float sway = static_cast<float>(lineRenderer->positionCount() + 1) * kWobblePerPoint;
    lineRenderer->positions.push_back({std::sin(Time::now() * kWobbleRadiansPerSecond) * sway, kHeight,
                                       spreadingDistance * elapsed / spreadingDuration});
}

void HookMovement::startShrinking() {
    startTimestamp = Time::now();
    endNum = lineRenderer->positionCount();
    // `grabDistance` is used as a count of points, not as a length.
    stopNum = roundToInt(grabDistance);
    isSpreading = false;
    isShrinking = true;
}

void HookMovement::shrink() {
    // The cut goes by time: from 30 points to 0, half the duration leaves 15. A duration of zero
    // puts the line away at once, before any division.
    const float elapsed = Time::now() - startTimestamp;
    if (elapsed >= shrinkingDuration) {
        lineRenderer->setPositionCount(0);
        isShrinking = false;
        return object().setActive(false);
    }
    // A line that turned back before it had `grabDistance` points gains them, at the hook itself.
    const int points =
        roundToInt(lerp(static_cast<float>(endNum), static_cast<float>(stopNum), elapsed / shrinkingDuration));
    // A negative `grabDistance` can bring the count below zero, which is skipped.
    if (points >= 0 && points != lineRenderer->positionCount()) lineRenderer->setPositionCount(points);
}

void HookMovement::onTriggerEnter(Collider& other) {
    const SceneObject& touched = other.object();
    // Also counts while the line is on its way back. The flag is set before the event is raised,
    // so touching the hero again in the same throw raises nothing.
    if (touched.hasTag("Player") && !isPulling) {
        isPulling = true;
        OnPlayerGrab(lineRenderer);
    }
    if (isSpreading && !touched.hasTag("Enemy") && !touched.hasTag("Bullet")) startShrinking();
}

}  // namespace corvane
