/*
 * Runs the shared ending of objectives that are blown up. A derived kind calls `plantBomb`, which
 * marks the objective finished and starts two routines: one lays the bomb, the other waits out the
 * fuse, sets off the blast and reports completion. Between the two moments `IsFinished` is already
 * true while the payout is still to come.
 */
#include "objectives/bomb_objective.h"

#include "campaign/text/ingame_text_handler.h"
#include "combat/hero/player_health_handler.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "objectives/objective_circle.h"
#include "shell/localization/localizer.h"

namespace corvane {
namespace {

constexpr float kFuseSeconds = 1.5f;

}  // namespace

void BombObjective::describe(Type<BombObjective>& type) {
    type.base<CircleObjective>();
    DESCRIBE_FIELDS(type, progressBase);
    DESCRIBE_STATE(type, _finishedConfirmed);
}

void BombObjective::onCreate() {
    CircleObjective::onCreate();
    barFill()->setFillAmount(0);
    progressBase->object().setActive(false);
}

void BombObjective::showBar() const { progressBase->object().setActive(true); }

// Skips bomb, fuse and `onBlownUp`, so what was attacked stays as it is, and nothing is paid.
void BombObjective::DebugFinish() {
    _finishedConfirmed = true;
    sendWaves(false);
    reportCompletion(Payout::None);
}

Ref<SceneObject> BombObjective::findPlayerInTheCircle() const {
    for (const Ref<PlayerHealthHandler>& player : findEvery<PlayerHealthHandler>()) {
        // The full positions are compared, so a difference in height counts too, and the edge
        // itself is inside.
        const bool isInside = distance(player->object().position(), object().position()) <= _objectiveCircle->Radius;
        if (isInside && !player->isDead()) return player->object();
    }
    return ObjectiveCircle::GetPlayer();
}

void BombObjective::plantBomb(const SceneObject& planter, std::string explosion) {
    _finishedConfirmed = true;
    _objectiveCircle->Shrink(0);
    _ingameText->setText(Localizer::text("OBJECTIVE_DETONATING"), true);
    // The position is taken now, so the bomb lies where the planter stood even if they walk on.
    // Both routines take their arguments by value because they run on after this call has
    // returned.
    start(layBomb(planter.position()));
    start(delayedDestroyAnimation(std::move(explosion)));
}

Routine BombObjective::layBomb(Vec3 position) {
    // Loading waits for the next frame, and is dropped if the objective is switched off before that.
    co_await nextFrame();
    instantiate(loadTemplate("Prefabs/LevelPieces/Objectives/bomb"), position, {}, object());
}

Routine BombObjective::delayedDestroyAnimation(std::string explosion) {
    co_await seconds(kFuseSeconds);
    instantiate(loadTemplate(explosion), object())->setLocalPosition(Vec3::zero());
    // The kind swaps in its remains before completion is reported, so whoever reacts to the report
    // finds the target already destroyed.
    onBlownUp();
    reportCompletion(Payout::Coins);
    say("OBJECTIVE_COMPLETE");
    co_await hideProgress(progressBase);
}

}  // namespace corvane
