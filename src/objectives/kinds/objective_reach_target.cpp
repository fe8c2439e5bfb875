/*
 * Opens the drop pod for leaving when the objective starts, then measures the hero's distance to
 * it each frame and finishes once he is closer than 0.5.
 */
#include "objectives/kinds/objective_reach_target.h"

#include "engine/scene/describe.h"
#include "level/session/level_controller.h"
#include "level/session/player_beacon.h"

namespace corvane {
namespace {

constexpr float kCompletionDistance = 0.5f;

PlayerBeacon& pod() { return *LevelController::Instance()->playerBeacon; }

}  // namespace

void ObjectiveReachTarget::describe(Type<ObjectiveReachTarget>& type) {
    type.base<StandardObjective>();
    DESCRIBE_FIELDS(type, objectiveExp, expCurve);
    DESCRIBE_STATE(type, _isFinished);
}

void ObjectiveReachTarget::SetActive() {
    pod().setAllowLeaving(true);
    StandardObjective::SetActive();
}

void ObjectiveReachTarget::DebugFinish() {
    // The hero may be far away here, so the pod is told to leave directly.
    pod().setLeaving(true);
    finish();
}

void ObjectiveReachTarget::onUpdate() {
    if (!IsActive() || _isFinished) return;
    const Vec3 hero = LevelController::Instance()->player->position();
    if (distance(hero, pod().object().position()) < kCompletionDistance) finish();
}

void ObjectiveReachTarget::finish() {
    // The flag stops onUpdate from reporting again while the hero stays there.
    _isFinished = true;
    reportCompletion(Payout::None);
}

}  // namespace corvane
