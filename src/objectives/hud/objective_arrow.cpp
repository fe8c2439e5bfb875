/*
 * Turns, moves and fades the arrow every frame, after the regular updates. The distance is
 * measured first, because direction, swing and bobbing depend on it. A reminder sets off a rise
 * that lasts a second, and its smoothed value pushes the arrow forward.
 */
#include "objectives/hud/objective_arrow.h"

#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"

namespace corvane {
namespace {

constexpr float kNearDistance = 12;
/// How far from the hero the arrow rests, and how far it swings from there as the objective comes near.
constexpr float kRestOffset = 0.5f;
constexpr float kNearSwing = 1.25f;
constexpr float kSwingsPerUnit = 0.125f;
constexpr float kBobOffset = 0.33f;
constexpr float kRemindOffset = 1.7f;
constexpr float kRiseSmoothing = 0.1f;
constexpr float kFaintestAlpha = 0.5f;

}  // namespace

void ObjectiveArrow::describe(Type<ObjectiveArrow>& type) {
    DESCRIBE_FIELDS(type, objectiveArrow, forceAnimation);
    DESCRIBE_STATE(type, DistanceFromObjective, ShouldRemind);
}

void ObjectiveArrow::setTargetObjective(Ref<SceneObject> target) {
    _activeObjectiveTransform = target;
    CalculateDistanceFromObjective();
    // Points at the new target at once instead of waiting for the next late update.
    if (target) showDirection();
}

void ObjectiveArrow::SetColor(Color color) {
    // Kept because `showDirection` sets the colour anew with its own alpha each time.
    _targetColor = color;
    objectiveArrow->setColor(color);
}

void ObjectiveArrow::Remind() {
    if (const Ref<ParticleSystem> sparks = find<ParticleSystem>()) sparks->play();
    ariseVal = 0;
    arise = true;
}

void ObjectiveArrow::onLateUpdate() {
    CalculateDistanceFromObjective();
    if (_activeObjectiveTransform) {
        showDirection();
        tryRemind();
    }
    // Runs without a target too, so a leap that has begun still settles.
    advanceRise();
}

void ObjectiveArrow::CalculateDistanceFromObjective() {
    const Ref<SceneObject> target = _activeObjectiveTransform;
    DistanceFromObjective = target ? distance(target->position().xz(), object().position().xz()) : kInfinity;
}

void ObjectiveArrow::showDirection() {
    // Right on top of the objective there is no direction to turn to, so the arrow keeps its last
    // pose.
    if (DistanceFromObjective <= 0) return;
    // Tipped onto the ground, the holder's up is the way to the objective.
    object().lookAlong(Vec3::down(), (_activeObjectiveTransform->position() - object().position()).flat());

    float offset = kRestOffset;
    if (DistanceFromObjective < kNearDistance || forceAnimation) {
        // The swing starts from 0 at distance 12, so the arrow does not jump there. At 8 the sine
        // is 1 and the offset 0.5 + 1.25 = 1.75; at 4 it is back to 0.5, and at 0 it reaches
        // -0.75, behind the holder's centre.
        offset += std::sin((kNearDistance - DistanceFromObjective) * kPi * kSwingsPerUnit) * kNearSwing;
        // Set on the first near frame alone, so that the pulse begins at its midpoint and is not
        // restarted.
        if (_indicatorTime == 0) _indicatorTime = Time::now();
    } else {
        _indicatorTime = 0;
    }

    // One pulse takes two seconds. Its values from -1 to 1 become an alpha from 0.5 to 1.
    const float pulse = std::sin((Time::now() - _indicatorTime) * kPi);
    objectiveArrow->setColor(_targetColor.withAlpha(lerp(kFaintestAlpha, 1, (pulse + 1) / 2)));
    // At rest the arrow bobs by up to 0.33 either way; the further a reminder has risen, the more
    // the bob gives way to the leap of 1.7.
    objectiveArrow->uiRect().setAnchoredPosition({0, offset + lerp(pulse * kBobOffset, kRemindOffset, remindLerped)});
}

void ObjectiveArrow::tryRemind() {
    // While no reminder is wanted the timer stays full, so the first one comes a whole interval
    // after `ShouldRemind` is set.
    timeToRemind = ShouldRemind ? timeToRemind - Time::delta() : remindInterval;
    if (timeToRemind >= 0) return;
    timeToRemind = remindInterval;
    Remind();
}

void ObjectiveArrow::advanceRise() {
    ariseVal = arise ? ariseVal + Time::delta() : 0;
    if (ariseVal >= 1) {
        arise = false;
        ariseVal = 0;
    }
    // Each frame closes a tenth of the gap: from 0 towards 0.5 it moves to 0.05. When `ariseVal`
    // drops back to 0, the arrow therefore glides home instead of snapping.
    remindLerped = lerp(remindLerped, ariseVal, kRiseSmoothing);
}

}  // namespace corvane
