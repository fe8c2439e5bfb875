#pragma once

#include "campaign/model/galaxy_campaign.h"
#include "state/game_data.h"

namespace corvane {

inline const GalaxyCampaign& currentCampaign() { return *GameData::Instance()->getCampaign(); }

/// The chapter of the planet that the player has come to.
inline int playerChapter() {
    return currentCampaign().GetMissionChapterNumber(currentCampaign().GetPlayerCurrentMissionNumber());
}

}  // namespace corvane
