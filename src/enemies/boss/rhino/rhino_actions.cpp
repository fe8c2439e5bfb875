/*
 * Drives the rhino's simpler actions and the clock that his timed ones share. A timed action draws
 * its durations in onStart and calls startClock last; keepTicking then advances ActionTime and
 * calls tick until that gives false, and reports the end itself. The walk does without the clock
 * and checks the distance once a frame.
 */
#include "enemies/boss/rhino/rhino_actions.h"

#include <utility>

#include "combat/movement/target_chase_handler.h"
#include "enemies/boss/rhino/charge_indicator_arrows.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

constexpr float kFineStep = 0.01f;
constexpr float kCoarseStep = 0.1f;
constexpr float kWalkTurnDegreesPerSecond = 270;
constexpr float kShortestWalkSeconds = 0.7f;

}  // namespace

void RhinoAction::startClock(Tick rate) {
    ActionTime = 0;
    UpdateTime = rate == Tick::Fine ? kFineStep : kCoarseStep;
    // Drops a request left by a run that was stopped before its wait.
    isFrameEndAwaited = false;
    run(keepTicking(rate == Tick::Fine ? WaitUtils::General::WaitFor10Ms : WaitUtils::General::WaitFor100Ms));
}

Routine RhinoAction::keepTicking(Wait wait) {
    // Time is added before the first tick, which therefore sees one step and not 0. An idle of 1
    // on the fine clock ends at about the hundredth tick.
    for (ActionTime += UpdateTime; tick(); ActionTime += UpdateTime) {
        if (std::exchange(isFrameEndAwaited, false)) co_await endOfFrame();
        co_await wait;
    }
    callActionEnded();
}

void RhinoAction::RotateToTarget() const {
    const Ref<ChargeIndicatorArrows> arrows = findOnBoss<ChargeIndicatorArrows>();
    if (!arrows) return;
    const Quat facing = Quat::lookAlong(toTarget());
    // Each call covers a share of the angle that is left. With a step of 0.01 and a speed of 5
    // that is a twentieth: 40 degrees off he turns by 2, then by 1.9, ever slower as he lines up.
    boss().setRotation(slerp(boss().rotation(), facing, UpdateTime * arrows->RotateToTargetSpeed));
}

void RhinoAction::standStill() const {
    for (const char* pose : {"IsMoving", "IsStunned", "IsPreCharging", "IsCharging"}) setBool(pose, false);
}

void RhinoMoveToPlayerAction::describe(Type<RhinoMoveToPlayerAction>& type) {
    DESCRIBE_FIELDS(type, TargetDistance, MovementSpeed);
}

void RhinoMoveToPlayerAction::onStart() {
    // Near enough already: the action ends before a chaser is added or the walking pose is set.
    if (distanceToTarget() <= TargetDistance) return callActionEnded();
    TargetChaseHandler& mover = *addChaser(target(), MovementSpeed, kWalkTurnDegreesPerSecond);
    mover.minMovementTime = kShortestWalkSeconds;
    mover.requireLineOfSight = true;
    setBool("IsMoving", true);
    run(approach());
}

Routine RhinoMoveToPlayerAction::approach() {
    while (distanceToTarget() > TargetDistance) co_await endOfFrame();
    // The pose is cleared before the end is reported, so that the next action does not begin with
    // him walking.
    onStop();
    callActionEnded();
}

void RhinoRandomTimeIdleAction::describe(Type<RhinoRandomTimeIdleAction>& type) {
    DESCRIBE_FIELDS(type, IdeTimeMin, IdleTimeMax);
}

void RhinoRandomTimeIdleAction::onStart() {
    standStill();
    IdleTime = Random::range(IdeTimeMin, IdleTimeMax);
    startClock(Tick::Fine);
}

bool RhinoRandomTimeIdleAction::tick() {
    if (ActionTime >= IdleTime) return false;
    RotateToTarget();
    return true;
}

void RhinoStunAction::describe(Type<RhinoStunAction>& type) {
    DESCRIBE_FIELDS(type, StunTimeMin, StunTimeMax, StunParticleTemplate);
}

void RhinoStunAction::onStart() {
    setBool("IsStunned", true);
    StunTime = Random::range(StunTimeMin, StunTimeMax);
    if (StunParticleTemplate) removeAtEnd(instantiate(StunParticleTemplate, boss()));
    startClock(Tick::Coarse);
}

bool RhinoStunAction::tick() {
    if (ActionTime < StunTime) return true;
    // Clears the pose here, because keepTicking reports the end as soon as this gives false.
    onStop();
    return false;
}

}  // namespace corvane
