/*
 * Gives walking actions their shared gait and step sounds, and builds the walk up to the hero on
 * top of them. A walk adds a mover, ramps the animator's stride up, waits until the boss is close
 * enough, ramps down and ends. Subclasses change the pace and the loudness through gait() and
 * stepVolume(), which are asked again at each use.
 */
#include "enemies/boss/movement/walk_action.h"

#include <algorithm>

#include "combat/movement/target_chase_handler.h"
#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "shell/audio/audio_manager.h"

namespace corvane {
namespace {

constexpr float kFaintestStep = 0.1f;

}  // namespace

void WalkAction::describe(Type<WalkAction>& type) { DESCRIBE_FIELDS(type, MinimumTimeToNextMovementStep); }

void WalkAction::AnimationEvent(std::string_view name) {
    if (name != "MovementSound" || Time::realNow() - LastStepMovementTime <= MinimumTimeToNextMovementStep) return;
    const float volume = stepVolume();
    // An unheard step leaves before the time is stored, so it does not hold back the next one that
    // could be heard.
    if (volume <= 0) return;
    AudioManager::Instance()->playSoundAttenuated(SoundIds::SOUND_ULTRA_BOSS_MOVEMENT, &boss(), volume);
    LastStepMovementTime = Time::realNow();
}

Ref<TargetChaseHandler> WalkAction::addChaseMover(SceneObject& destination) {
    return addChaser(destination, gait().speed, gait().degreesPerSecond);
}

// Starting from the animator's present value avoids a jump when an earlier walk was cut short.
// rampDown() starts from 1 instead, so it belongs after a finished rampUp().
Routine WalkAction::rampUp() { return ramp(animator() ? animator()->getFloat(gait().parameter) : 0, 1, kRampSeconds); }

Routine WalkAction::rampDown() { return ramp(1, 0, gait().rampDownSeconds); }

Routine WalkAction::ramp(float from, float to, float duration) {
    // The first frame counts at once. From 0 to 1 in 0.5 s with frames of 0.1 s, the loop sets
    // 0.2, 0.4, 0.6 and 0.8, and the line after it sets exactly 1. A duration of 0 goes straight
    // to the end value.
    for (float timer = Time::delta(); timer < duration - 0.0001f; timer += Time::delta()) {
        setStride(lerp(from, to, timer / duration));
        co_await endOfFrame();
    }
    setStride(to);
}

void WalkAction::setStride(float stride) const {
    if (const Ref<Animator> found = animator()) found->setFloat(gait().parameter, stride);
}

void MoveToPlayerAction::describe(Type<MoveToPlayerAction>& type) {
    type.base<WalkAction>();
    DESCRIBE_FIELDS(type, TargetDistance, MinimumHearableMovementDistance);
}

void MoveToPlayerAction::onStart() {
    if (distanceToTarget() <= TargetDistance) return callActionEnded();
    addChaseMover(target());
    run(approach());
}

Routine MoveToPlayerAction::approach() {
    // The distance is not checked during either ramp, so a boss who starts just out of range still
    // goes through both in full.
    co_await rampUp();
    while (distanceToTarget() > TargetDistance) co_await endOfFrame();
    co_await rampDown();
    callActionEnded();
}

float MoveToPlayerAction::stepVolume() const {
    // With a range of 30, a hero 15 away gives 0.5 + 0.1 = 0.6, and one within 3 gives the full 1.
    // At 30 or more the result is 0, without the added minimum.
    const float nearness = 1 - distanceToTarget() / MinimumHearableMovementDistance;
    return nearness > 0 ? std::min(nearness + kFaintestStep, 1.0f) : 0;
}

void MoveForwardToPlayerAction::describe(Type<MoveForwardToPlayerAction>& type) {
    type.base<MoveToPlayerAction>();
    DESCRIBE_FIELDS(type, speed);
}

}  // namespace corvane
