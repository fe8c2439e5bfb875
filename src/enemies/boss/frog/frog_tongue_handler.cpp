/*
 * Moves the tongue's tip out and back through `currentTongueEject`, which a tween writes and the
 * late update reads. `TongueGrab` times the two halves and decides at full reach whether the hero
 * is caught. `onLateUpdate` turns the share into a tip position for as long as `currentTarget` is
 * set, and `swallowTongue` resets it all.
 */
#include "enemies/boss/frog/frog_tongue_handler.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "level/session/level_controller.h"

namespace corvane {
namespace {

/// From the target's feet to the tongue.
constexpr float kAimHeightShare = 0.7f;
/// Per frame, so that a running hero gets away.
constexpr float kFollowShare = 0.02f;

}  // namespace

void FrogTongueHandler::describe(Type<FrogTongueHandler>& type) {
    DESCRIBE_FIELDS(type, TongueBone, strand, MaxAngleSpan, MaxTongueLength, MaxTongueAffectionDistance, GrabTime);
    DESCRIBE_STATE(type, currentTongueEject, playerDrag);
}

Routine FrogTongueHandler::TryGrabTarget(Ref<SceneObject> target, Callback<> grabSuccessfull) {
    currentTarget = target;
    co_await TongueGrab(std::move(grabSuccessfull));
    swallowTongue();
}

void FrogTongueHandler::swallowTongue() {
    // Emptying the target makes a second call do nothing, and keeps `onLateUpdate` from moving the
    // tip again.
    if (!std::exchange(currentTarget, {})) return;
    // A tween left running would write `currentTongueEject` again after the reset below.
    tween(this).stop(TweenKind::Value);
    playerDrag = false;
    currentTongueEject = 0;
    placeTip(tongueStart);
}

Routine FrogTongueHandler::TongueGrab(Callback<> grabAction) {
    const float eachWay = GrabTime / 2;
    CalculateClampedTarget();
    // Without this the aim would start where the last grab ended and creep over from there.
    lerpedTarget = clampedTarget;
    tween(this).value(0, 1, {this, &FrogTongueHandler::TongueEject}).seconds(eachWay).ease(Ease::OutCubic);
    co_await seconds(eachWay);

    playerDrag =
        distance(LevelController::Instance()->player->position(), TongueBone->position()) < MaxTongueAffectionDistance;
    if (playerDrag) grabAction();
    tween(this).value(1, 0, {this, &FrogTongueHandler::TongueEject}).seconds(eachWay).ease(Ease::InCubic);
    co_await seconds(eachWay);
}

// Needs a live `currentTarget`. With a span of 60, prey 50 degrees to one side is aimed at 30
// degrees, and prey 25 away is reached for only 20 far.
void FrogTongueHandler::CalculateClampedTarget() {
    const Vec3 frog = object().position();
    const Vec3 prey = currentTarget->position();
    const Quat facing = Quat::lookAlong(object().forward().flat());
    const Quat aim = rotateTowards(facing, Quat::lookAlong((prey - frog).flat()), MaxAngleSpan / 2);
    const float height = prey.y + (TongueBone->position().y - prey.y) * kAimHeightShare;
    clampedTarget = frog.withY(height) + aim * Vec3::forward() * std::min(distance(frog, prey), MaxTongueLength);
}

void FrogTongueHandler::onLateUpdate() {
    if (!currentTarget) return;
    CalculateClampedTarget();
    lerpedTarget += (clampedTarget - lerpedTarget) * kFollowShare;
    // Both ends are in the space of the tip's parent, so a share of 0.5 puts the tip halfway
    // between mouth and aim.
    placeTip(tongueStart + (TongueBone->parent()->toLocal(lerpedTarget) - tongueStart) * currentTongueEject);
    if (!playerDrag) return;
    SceneObject& hero = *LevelController::Instance()->player;
    hero.setPosition(TongueBone->position().withY(hero.position().y));
}

void FrogTongueHandler::placeTip(Vec3 localPosition) {
    if (TongueBone) TongueBone->setLocalPosition(localPosition);
    if (strand) strand->positions = {tongueStart, localPosition};
}

}  // namespace corvane
