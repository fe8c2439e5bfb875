/*
 * Prepares the session for a planet and requests the change to the game scene. The overload that
 * takes only a number looks up the mission and the boss table in the campaign, then hands over to
 * the other one, so both follow the same steps.
 */
#include "campaign/mission_launch.h"

#include "campaign/model/chapter.h"
#include "campaign/model/galaxy_campaign.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/transitions/transition_manager.h"
#include "state/game_data.h"

namespace corvane {

void launchMission(int planetNumber, AssetRef<Mission> mission, AssetRef<BossFightConfig> bossFight) {
    const Ref<GameData> hub = GameData::Instance();
    const int levelIndex = planetNumber - 1;
    playSound(SoundIds::SOUND_BUTTONS);
    hub->ResetFailureCountInCurrentMission();
    hub->setSessionDataForLevel(levelIndex, std::move(mission), std::move(bossFight));
    hub->LastMissionNumberPlayedThisSession = planetNumber;
    hub->setIsPlayingPreviousCompletedLevel(hub->isLevelCompleted(levelIndex));
    TransitionManager::request("Game");
    hub->setTotalMissionNo();
    AnalyticsManager::UpdateUserProperties();
    AnalyticsManager::SendEvent("mission_playbutton");
    hub->savePlayerData();
}

void launchMission(int planetNumber) {
    const GalaxyCampaign& campaign = *GameData::Instance()->getCampaign();
    const int chapter = campaign.GetMissionChapterNumber(planetNumber);
    // The place counts from 0 within the chapter: if the chapter starts at planet 11, planet 13
    // has place 2. A place beyond the chapter's missions makes `at` throw.
    const int place = planetNumber - campaign.GetChapterFirstPlanetNumber(chapter);
    const AssetRef<Mission> mission = campaign.GetChapter(chapter)->Missions.at(place);
    launchMission(planetNumber, mission, campaign.GetBossFightConfig(planetNumber));
}

}  // namespace corvane
