/*
 * Hands the running mandatory objectives out to a fixed set of arrows and times the reminder. A
 * status change deals all the arrows anew, while the frame update looks for the nearest one and
 * runs the countdown. The two meet in the arrow's target: an arrow without one is passed over in
 * the search.
 */
#include "objectives/hud/objective_indicators.h"

#include "engine/scene/describe.h"
#include "level/mission/mission.h"
#include "level/session/mission_controller.h"
#include "objectives/hud/objective_arrow.h"
#include "objectives/objective_handler.h"
#include "state/game_data.h"

namespace corvane {

void ObjectiveIndicators::describe(Type<ObjectiveIndicators>& type) { DESCRIBE_FIELDS(type, ObjectiveArrows); }

// The pointers lead into the current mission's own list, so use them at once and do not keep them.
std::vector<const Objective*> ObjectiveIndicators::getActiveObjectives() {
    std::vector<const Objective*> running;
    for (const Objective& entry : GameData::Instance()->GetCurrentMission()->Objectives) {
        const Ref<IObjectiveHandler> handler = entry.Handler;
        if (entry.IsOptional || !handler) continue;
        if (handler->IsActive() && handler->ShowIndicatorArrow() && !handler->IsFinished()) running.push_back(&entry);
    }
    return running;
}

void ObjectiveIndicators::onStart() {
    MissionController::Instance()->ObjectivesStatusChanged.add(this, &ObjectiveIndicators::objectivesStatusChanged);
    // The event tells only of later changes, so the first deal is made by hand.
    objectivesStatusChanged();
}

void ObjectiveIndicators::objectivesStatusChanged() {
    const std::vector<const Objective*> running = getActiveObjectives();
    // With two arrows and three running objectives, the third gets none until an earlier one drops
    // out.
    for (std::size_t i = 0; i < ObjectiveArrows.size(); ++i) {
        ObjectiveArrow& arrow = *ObjectiveArrows[i];
        const bool isUsed = i < running.size();
        if (isUsed) arrow.SetColor(running[i]->Handler->GetColor());
        // A hidden arrow that kept its last distance would hold the reminder off for good.
        arrow.setTargetObjective(isUsed ? running[i]->ObjectiveObject : nullptr);
        arrow.object().setActive(isUsed);
    }
}

void ObjectiveIndicators::onUpdate() {
    Ref<ObjectiveArrow> nearest;
    for (const Ref<ObjectiveArrow>& arrow : ObjectiveArrows) {
        arrow->ShouldRemind = false;
        if (!arrow->getTargetObjective()) continue;
        if (!nearest || arrow->DistanceFromObjective < nearest->DistanceFromObjective) nearest = arrow;
    }

    // Coming within range refills the whole countdown. Once it has run out it stays so, and
    // whichever arrow is nearest in a frame does the reminding.
    if (nearest && nearest->DistanceFromObjective <= ObjectiveArrow::MaximumDistanceFromObjective) {
        timeToActivateReminder = reminderActivationTime;
    } else if (timeToActivateReminder > 0) {
        timeToActivateReminder -= Time::delta();
    } else if (nearest) {
        nearest->ShouldRemind = true;
    }
}

}  // namespace corvane
