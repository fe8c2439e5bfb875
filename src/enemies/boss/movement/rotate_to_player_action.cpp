/*
 * Turns the boss on the spot, one step a frame, until his angle to the target falls inside a small
 * band. A start that already faces the target ends the action at once, without a routine.
 * Otherwise a single routine does the turning, drives a sideways shuffle in the animator, eases
 * that shuffle out and only then reports the end.
 */
#include "enemies/boss/movement/rotate_to_player_action.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"

namespace corvane {
namespace {

constexpr const char* kShuffle = "WalkLeftRight";
constexpr float kEaseSeconds = 0.2f;

}  // namespace

void RotateToPlayerAction::describe(Type<RotateToPlayerAction>& type) {
    DESCRIBE_FIELDS(type, RotationDegreesPerSecond, MinAngleDifference);
}

void RotateToPlayerAction::onStart() {
    if (facesTarget()) return callActionEnded();
    run(turn());
}

bool RotateToPlayerAction::facesTarget() const { return std::abs(angleToTarget()) < MinAngleDifference; }

Routine RotateToPlayerAction::turn() {
    while (!facesTarget()) {
        const float remaining = angleToTarget();
        // The sign of the remaining angle picks both the side of the shuffle and the direction of
        // the turn, so the feet always match the body.
        setShuffle(std::copysign(1.0f, remaining), kEaseSeconds);
        // A whole step each frame: a turner whose step is wider than the band around the hero swings past him.
        boss().turnBy({0, std::copysign(RotationDegreesPerSecond * Time::delta(), remaining), 0});
        co_await endOfFrame();
    }

    const float shuffle = animator() ? animator()->getFloat(kShuffle) : 0;
    // The fade scales the value the animator had really reached, which damping may have kept short
    // of 1 or -1. With frames of 0.05 s it sets 0.75, 0.5 and 0.25 of that value; the small bound
    // keeps rounding from adding one more step near zero.
    for (float timer = kEaseSeconds - Time::delta(); timer >= 0.0001f; timer -= Time::delta()) {
        setShuffle(shuffle * timer / kEaseSeconds);
        co_await endOfFrame();
    }
    setShuffle(0);
    callActionEnded();
}

void RotateToPlayerAction::setShuffle(float value, float dampSeconds) const {
    const Ref<Animator> found = animator();
    if (!found) return;
    if (dampSeconds > 0) {
        found->setFloat(kShuffle, value, dampSeconds, Time::delta());
    } else {
        found->setFloat(kShuffle, value);
    }
}

}  // namespace corvane
