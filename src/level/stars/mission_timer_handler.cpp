/*
 * Counts the seconds for which the hero is active and shows them on the HUD, after deciding once,
 * at creation, whether the clock is needed at all.
 */
#include "level/stars/mission_timer_handler.h"

#include "engine/core/maths.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "level/mission/mission.h"
#include "level/session/level_controller.h"
#include "level/stars/star_condition_script.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

bool isTimedStarOpen() {
    const Ref<GameData> hub = GameData::Instance();
    if (!hub || !hub->GetCurrentMission()) return false;
    const std::vector<StarCondition>& stars = hub->GetCurrentMission()->starConditionsList;
    for (int i = 0; i < std::ssize(stars); ++i) {
        const AssetRef<StarConditionScript>& kind = stars[i].starConditionScript;
        // Stars already won are passed over, so a mission whose timed stars are all obtained gets
        // no clock.
        if (!kind || hub->isMissionStarObtained(hub->getSessionLevel(), i)) continue;
        // The kind is shared, and still holds the parameter of whichever mission used it last.
        stars[i].setStarConditionValue();
        if (kind->hasTimer()) return true;
    }
    return false;
}

}  // namespace

void MissionTimerHandler::describe(Type<MissionTimerHandler>& type) { DESCRIBE_FIELDS(type, timerText); }

void MissionTimerHandler::onCreate() { object().setActive(isTimedStarOpen()); }

void MissionTimerHandler::onUpdate() {
    if (LevelController::Instance()->player->isActiveSelf()) _timeElapsed += Time::delta();
    // The text is rebuilt only when toInt gives a new number. Since shownSeconds starts at -1,
    // time 0 differs from it and is written too.
    if (toInt(_timeElapsed) == shownSeconds) return;
    shownSeconds = toInt(_timeElapsed);
    timerText->setText(Utils::timeInSecondsToHMS(shownSeconds, true));
}

}  // namespace corvane
