#include "campaign/mission_launcher.h"

#include "campaign/model/galaxy_campaign.h"
#include "engine/scene/describe.h"
#include "shell/transitions/transition_manager.h"
#include "state/game_data.h"

namespace corvane {

void MissionLauncher::describe(Type<MissionLauncher>& type) {
    DESCRIBE_METHODS(type, startFirstMission, startCurrentMission);
}

void MissionLauncher::startFirstMission() { GameData::Instance()->startFirstLevel(); }

void MissionLauncher::startCurrentMission() {
    GameData& hub = *GameData::Instance();
    const GalaxyCampaign& campaign = *hub.getCampaign();
    const int planet = std::min(campaign.GetPlayerCurrentMissionNumber(), campaign.GetTotalDefinedMissions());
    hub.ResetFailureCountInCurrentMission();
    hub.setSessionDataForLevel(planet - 1, campaign.getDefinedMission(planet), campaign.GetBossFightConfig(planet));
    hub.setIsPlayingPreviousCompletedLevel(hub.isLevelCompleted(planet - 1));
    TransitionManager::Instance()->transitionTo("Game");
}

}  // namespace corvane
