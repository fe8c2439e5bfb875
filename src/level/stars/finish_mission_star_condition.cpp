/*
 * Rewards leaving the planet, with or without a time limit. A limit above 0 makes `update` count
 * down and fail the star when the time is up; either way it then waits for the pod to leave.
 */
#include "level/stars/finish_mission_star_condition.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/scene/describe.h"
#include "level/stars/mission_timer_handler.h"
#include "shell/localization/localizer.h"
#include "state/utils.h"

namespace corvane {

void FinishMissionStarCondition::describe(Type<FinishMissionStarCondition>& type) {
    type.base<StarConditionScript>();
    DESCRIBE_FIELDS(type, maximumTime);
}

void FinishMissionStarCondition::init(Ref<Image> starIcon, Ref<Image> progressFill, Ref<Text> description) {
    StarConditionScript::init(starIcon, progressFill, description);
    // Clears the limit, so `setStarConditionValue` has to be called after `init` to have an
    // effect.
    maximumTime = 0;
    _timerHandler = findAny<MissionTimerHandler>();
}

void FinishMissionStarCondition::setStarConditionValue(const std::string& newValue) {
    maximumTime = parseInt(newValue).value_or(0);
}

std::string FinishMissionStarCondition::getDescription() {
    if (!hasTimer()) return Localizer::text("SC_FINISH_MISSION");
    return formatText(Localizer::text("SC_FINISH_MISSION_TIME"), Utils::timeInSecondsToMS(maximumTime));
}

void FinishMissionStarCondition::update() {
    if (hasTimer() && _timerHandler) {
        const auto limit = static_cast<float>(maximumTime);
        // With a limit of 300 and 75 seconds gone, 225 / 300 fills the bar to 0.75. `hasTimer`
        // guarantees a limit above 0 for the division.
        const float remaining = std::max(limit - _timerHandler->getTimeElapsed(), 0.0f);
        showProgress(remaining / limit);
        // The time is tested before the pod, so a limit that runs out in this frame fails first.
        if (remaining == 0) fail();
    }
    succeedWhenPodLeaves();
}

}  // namespace corvane
