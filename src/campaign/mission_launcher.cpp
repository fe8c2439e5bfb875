#include "campaign/mission_launcher.h"

#include "campaign/mission_launch.h"
#include "campaign/model/galaxy_campaign.h"
#include "engine/scene/describe.h"
#include "state/game_data.h"

namespace corvane {

void MissionLauncher::describe(Type<MissionLauncher>& type) {
    DESCRIBE_METHODS(type, startFirstMission, startCurrentMission);
}

void MissionLauncher::startFirstMission() { GameData::Instance()->startFirstLevel(); }

void MissionLauncher::startCurrentMission() {
    const GalaxyCampaign& campaign = *GameData::Instance()->getCampaign();
    launchMission(std::min(campaign.GetPlayerCurrentMissionNumber(), campaign.GetTotalDefinedMissions()));
}

}  // namespace corvane
