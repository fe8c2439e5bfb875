/*
 * Registers its one method with the type description and passes the call straight on to the game
 * data.
 */
#include "campaign/mission_launcher.h"

#include "campaign/mission_launch.h"
#include "engine/scene/describe.h"
#include "state/game_data.h"

namespace corvane {

void MissionLauncher::describe(Type<MissionLauncher>& type) { DESCRIBE_METHODS(type, startFirstMission); }

void MissionLauncher::startFirstMission() { GameData::Instance()->startFirstLevel(); }

}  // namespace corvane
