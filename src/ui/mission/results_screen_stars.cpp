// The results screen's three flags: awarding the mission's stars, and showing them.
#include "campaign/map/star_counter_handler.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/mission/mission.h"
#include "level/stars/mission_timer_handler.h"
#include "level/stars/star_condition_script.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "shell/audio/audio_manager.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "ui/mission/results_records.h"
#include "ui/mission/results_screen_handler.h"

namespace corvane {
namespace {

// Counted in real seconds. `checkStarConditions` gives the same delay to the star counter, which
// ties its second update to the first star's entrance.
constexpr float kFirstStarDelay = 1;
constexpr float kSecondsPerStar = 0.2f;
constexpr float kStarEntranceScale = 3;
constexpr std::array kStarSounds{SoundIds::SOUND_BOSS_RESULTS_PANEL_STAR_1, SoundIds::SOUND_BOSS_RESULTS_PANEL_STAR_2,
                                 SoundIds::SOUND_BOSS_RESULTS_PANEL_STAR_3};

}  // namespace

// Judges the mission once, then walks its conditions and fills one flag for each usable entry. The
// verdicts, the stored stars and the flags all share the index `flag`. The counter is updated
// before any star is stored, and again with a timing once all of them are.
void ResultsScreenHandler::checkStarConditions() {
    const Ref<GameData> hub = GameData::Instance();
    const int level = hub->getSessionLevel();
    const Mission& mission = *hub->GetCurrentMission();
    const Ref<StarCounterHandler> counter = findAny<StarCounterHandler>();
    if (counter) counter->updateStarCounter();

    const StarVerdicts verdicts = judgeStars();
    int flag = 0;
    int shownNewStars = 0;
    for (const StarCondition& condition : mission.starConditionsList) {
        const AssetRef<StarConditionScript>& kind = condition.starConditionScript;
        // An entry without a script uses up no flag: with a script, none, then a script, the third
        // entry lands on flag 1. Once the flags run out, the remaining entries are passed over.
        if (!kind || flag == std::ssize(starContainers)) continue;
        // The kinds are shared, so each takes its entry's parameter again before it describes it.
        condition.setStarConditionValue();
        const StarContainer& container = starContainers[flag];
        container.description->setText(kind->getDescription());

        // Read before `setMissionStar` below, which would make a star won just now look like an
        // old one.
        const bool isOld = hub->isMissionStarObtained(level, flag);
        const bool isNew = verdicts.isNew(flag);
        updateFlagState(flag, isOld || isNew, isNew);
        // A timed star won in this fight still shows its time, while one held from an earlier
        // fight does not.
        showTime(container, !isOld && kind->hasTimer());
        if (isNew) {
            hub->setMissionStar(level, flag);
            // The delay counts new stars and the sound follows the flag. If flags 0 and 2 are new,
            // they enter after 1 and 1.2 seconds, with the first and third sounds.
            scaleInItem(container.starIconSuccess->object(), kFirstStarDelay + kSecondsPerStar * shownNewStars++, flag);
        }
        ++flag;
    }

    // Three new stars give 0.2 * 3 = 0.6 here, the same pace as their entrances.
    if (counter) counter->updateStarCounter(kSecondsPerStar * verdicts.newCount, kFirstStarDelay);
    hub->LastMissionStarsObtained = verdicts.newCount;
    if (verdicts.completesBossFight) {
        TrophiesManager::AddListTrophyProgress(hub->getTrophies()->PerfectBossFightsTrophies, 1);
    }
}

void ResultsScreenHandler::updateFlagState(int flagIndex, bool isStarObtained, bool wasStarObtainedThisFight) {
    starContainers.at(flagIndex).show(isStarObtained, isStarObtained ? activeLook : inactiveLook,
                                      wasStarObtainedThisFight ? shineMaterial : nullptr);
}

void ResultsScreenHandler::showTime(const StarContainer& flag, bool shown) const {
    // The row also stays hidden when there is no timer to read.
    flag.timerText->object().parent()->setActive(shown && missionTimerHandler);
    if (missionTimerHandler) {
        flag.timerText->setText(Utils::timeInSecondsToHMS(toInt(missionTimerHandler->getTimeElapsed()), true));
    }
}

// Hides the item at once, so it has to come after `updateFlagState`, which activates the star's
// icon. The routine is started on this component, not on the item that was just deactivated.
void ResultsScreenHandler::scaleInItem(Ref<SceneObject> item, float delay, int elementIndex) {
    item->setActive(false);
    start(scaleInItemRoutine(item, delay, elementIndex));
}

Routine ResultsScreenHandler::scaleInItemRoutine(Ref<SceneObject> item, float delay, int elementIndex) {
    co_await realSeconds(delay);
    item->setActive(true);
    tween(item).scaleFrom(kStarEntranceScale).seconds(kSecondsPerStar).ease(Ease::Spring).realTime();
    // A flag beyond the third still scales in, but without a sound.
    if (elementIndex < std::ssize(kStarSounds)) AudioManager::Instance()->playSound(kStarSounds.at(elementIndex));
}

}  // namespace corvane
