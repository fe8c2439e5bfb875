/*
 * Fills one star on the galaxy map with its obtained or empty icon and, when its condition has a
 * script, the text of what earns it.
 */
#include "level/stars/mission_star_ui_handler.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "level/mission/mission.h"
#include "level/stars/star_condition_script.h"
#include "state/game_data.h"

namespace corvane {

void MissionStarUIHandler::describe(Type<MissionStarUIHandler>& type) {
    DESCRIBE_FIELDS(type, StarConditionText, CompletedStar, EmptyStar, StarIndex);
}

void MissionStarUIHandler::SetStarCondition(const StarCondition& starCondition, int missionNumber) {
    SetStarState(missionNumber);
    if (!starCondition.starConditionScript) return;
    // The script is shared between missions, so this mission's parameter has to go in before the
    // description is read.
    starCondition.setStarConditionValue();
    if (StarConditionText) StarConditionText->setText(starCondition.starConditionScript->getDescription());
}

void MissionStarUIHandler::SetStarState(int missionNumber) {
    const bool isObtained = GameData::Instance()->isMissionStarObtained(missionNumber - 1, StarIndex);
    CompletedStar->setActive(isObtained);
    EmptyStar->setActive(!isObtained);
}

}  // namespace corvane
