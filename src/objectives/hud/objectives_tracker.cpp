/*
 * Builds the list once at the start from copies of a template, then keeps its objective lines in
 * step with the mission and with the fold toggle. Status updates and toggles both walk
 * _objectivesDisplays, which holds objective lines but no star lines. _objectivesHidden is the
 * shared state: the toggle flips it, and a status update reads it to choose how each line may
 * change.
 */
#include "objectives/hud/objectives_tracker.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "level/mission/mission.h"
#include "level/session/mission_controller.h"
#include "level/stars/star_condition_handler.h"
#include "objectives/hud/objective_display.h"
#include "shell/analytics/analytics_manager.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr float kFoldDelay = 3;
constexpr float kArrowTurnSeconds = 0.5f;

}  // namespace

void ObjectivesTracker::describe(Type<ObjectivesTracker>& type) {
    DESCRIBE_FIELDS(type, TemplateDisplay, MandatoryObjectivesHeader, OptionalObjectivesHeader, StarConditionsHeader,
                    HideArrow, BossFightTrackerYPosition);
    DESCRIBE_STATE(type, _objectivesHidden);
    DESCRIBE_METHODS(type, ToggleHidingObjectives);
}

void ObjectivesTracker::onStart() {
    const Ref<GameData> hub = GameData::Instance();
    const Mission& mission = *hub->GetCurrentMission();
    // A boss level leaves _objectivesDisplays empty, so later updates and toggles have no lines to
    // change.
    if (hub->isBossLevel(hub->getSessionLevel())) {
        MandatoryObjectivesHeader->object().setActive(false);
        uiRect().setAnchoredPosition(uiRect().anchoredPosition().withY(BossFightTrackerYPosition));
    } else {
        listObjectives(mission);
    }
    listStars(mission);
    if (OptionalObjectivesHeader) destroy(&OptionalObjectivesHeader->object());
    TemplateDisplay->setActive(false);

    start(hideListAfterDelay());
    MissionController::Instance()->ObjectivesStatusChanged.add(this, &ObjectivesTracker::updateObjectivesStatus);
    updateObjectivesStatus();
}

void ObjectivesTracker::listObjectives(const Mission& mission) {
    const SceneObject* last = &MandatoryObjectivesHeader->object();
    for (const Objective& entry : mission.Objectives) {
        if (entry.IsOptional) continue;
        // Each line goes below the one before it. Putting them all right below the header would
        // reverse the mission's order.
        last = &addLineBelow(*last);
        _objectivesDisplays.push_back(last->find<ObjectiveDisplay>());
        _objectivesDisplays.back()->SetObjective(entry);
    }
}

void ObjectivesTracker::listStars(const Mission& mission) {
    const Ref<GameData> hub = GameData::Instance();
    const SceneObject* last = StarConditionsHeader.get();
    for (int star = 0; star < std::ssize(mission.starConditionsList); ++star) {
        // The star's place in the mission's list is also its number in the player's progress, so
        // skipped stars must still be counted.
        if (hub->isMissionStarObtained(hub->getSessionLevel(), star)) continue;
        last = &addLineBelow(*last);
        last->find<StarConditionHandler>()->setStarCondition(mission.starConditionsList[star], false);
    }
    // If no line was added, `last` still points at the header, which then has nothing to head.
    StarConditionsHeader->setActive(last != StarConditionsHeader.get());
}

SceneObject& ObjectivesTracker::addLineBelow(const SceneObject& above) {
    const Ref<SceneObject> line = instantiate(TemplateDisplay, &object());
    line->setSiblingIndex(above.siblingIndex() + 1);
    line->setActive(true);
    return *line;
}

Routine ObjectivesTracker::hideListAfterDelay() {
    co_await seconds(kFoldDelay);
    // Tests the count and not the flag: a player who has folded and reopened the list within the
    // delay wants it open, and it stays so.
    if (_toggleCalledCount == 0) ToggleHidingObjectives();
}

void ObjectivesTracker::updateObjectivesStatus() {
    for (const Ref<ObjectiveDisplay>& line : _objectivesDisplays) {
        line->UpdateObjectiveStatus();
        // While folded, a line that starts running opens, and one that finishes folds after its
        // celebration. While unfolded, every line is kept open.
        if (_objectivesHidden) {
            line->ShowIfActive();
        } else {
            line->ChangeState(false, false, false);
        }
    }
    HideArrow->setActive(_objectivesDisplays.size() > 1);
}

void ObjectivesTracker::ToggleHidingObjectives() {
    _objectivesHidden = !_objectivesHidden;
    ++_toggleCalledCount;
    // Only an opening is reported, so the automatic fold at the start sends nothing.
    if (!_objectivesHidden) {
        AnalyticsManager::SendEvent("mission_objectiveList");
        AnalyticsManager::UpdateUserProperties();
    }
    tween(HideArrow).rotateTo({0, 0, _objectivesHidden ? 0.0f : 180.0f}).local().seconds(kArrowTurnSeconds);
    // Running lines refuse to hide, so a fold leaves them up. The others fold at once, without the
    // ray.
    for (const Ref<ObjectiveDisplay>& line : _objectivesDisplays) line->ChangeState(_objectivesHidden, false, false);
}

}  // namespace corvane
