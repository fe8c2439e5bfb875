/*
 * Answers the shared questions about an objective and passes its outcome to the mission
 * controller. The name's text and the experience are worked out at each call from what the derived
 * kind supplies, so the experience follows the player's level.
 */
#include "objectives/standard_objective.h"

#include "engine/scene/describe.h"
#include "level/session/mission_controller.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"

namespace corvane {

void StandardObjective::describe(Type<StandardObjective>& type) {
    DESCRIBE_FIELDS(type, indicatorColor);
    DESCRIBE_STATE(type, _isActive);
}

std::string StandardObjective::GetLocalizedName() const { return Localizer::text(GetName()); }

void StandardObjective::SetActive() { _isActive = true; }

int StandardObjective::GetObjectiveExp() const {
    const float level = static_cast<float>(GameData::Instance()->getPlayerLevel());
    // Only the curve's part is rounded: 100 fixed and 24.6 from the curve give 125.
    return fixedExperience() + roundToInt(experienceByLevel().evaluate(level));
}

void StandardObjective::reportCompletion(Payout payout) {
    // Without a controller the report is dropped.
    if (const Ref<MissionController> controller = MissionController::Instance()) {
        controller->ObjectiveCompleted(*this, payout == Payout::Coins);
    }
}

void StandardObjective::reportFailure() {
    if (const Ref<MissionController> controller = MissionController::Instance()) controller->ObjectiveFailed(*this);
}

}  // namespace corvane
