/*
 * Counts kills by differences of the session's total, and reports once when the count reaches
 * killCount. The derived kind replaces only confirmFinish, and may put the report off by leaving
 * _finishConfirmed unset.
 */
#include "objectives/kinds/objective_kill_count.h"

#include "combat/health/health_handler.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "level/session/level_controller.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"

namespace corvane {

void ObjectiveKillCount::describe(Type<ObjectiveKillCount>& type) {
    type.base<StandardObjective>();
    DESCRIBE_FIELDS(type, objectiveExp, expCurve);
    DESCRIBE_FIELDS(type, killCount);
    DESCRIBE_STATE(type, currentKillCount);
}

std::string ObjectiveKillCount::GetLocalizedName() const {
    // The qualified call bypasses overriding, so derived kinds show this text as well.
    return replaceAll(Localizer::text(ObjectiveKillCount::GetName()), "<X>", toText(killCount));
}

float ObjectiveKillCount::GetProgress() const {
    // The comparison caps the result at 1 and keeps a killCount of 0 out of the division.
    return currentKillCount >= killCount ? 1 : static_cast<float>(currentKillCount) / static_cast<float>(killCount);
}

void ObjectiveKillCount::DebugFinish() {
    _finishedOverride = true;
    reportCompletion(Payout::None);
}

void ObjectiveKillCount::onUpdate() {
    const int missionKills = GameData::Instance()->getSessionKillCount();
    // Taken before the check below, so that idle frames use up their kills: with 7 before the
    // start and 9 a frame later, 2 count.
    const int newKills = missionKills - std::exchange(previousFrameKillCount, missionKills);
    if (!IsActive() || _finishConfirmed) return;

    currentKillCount += newKills;
    if (IsFinished()) confirmFinish();
}

void ObjectiveKillCount::confirmFinish() {
    _finishConfirmed = true;
    reportCompletion(Payout::Coins);
}

void ObjectiveBaseKillCount::describe(Type<ObjectiveBaseKillCount>& type) { type.base<ObjectiveKillCount>(); }

// previousFrameKillCount stays, or the session's earlier kills would count again.
void ObjectiveBaseKillCount::Reset() {
    currentKillCount = 0;
    _finishConfirmed = false;
}

void ObjectiveBaseKillCount::confirmFinish() {
    if (LevelController::Instance()->player->find<HealthHandler>()->getHealth() <= 0) return;
    _finishConfirmed = true;
    reportCompletion(Payout::None);
}

}  // namespace corvane
