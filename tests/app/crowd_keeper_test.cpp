#include "app/script/crowd_keeper.h"

#include "level/pickups/collectible_handler.h"
#include "support/mission_test.h"

namespace corvane {
namespace {

class Crowd : public MissionTest {};

// A script may launch the next mission while a crowd still stands round the hero of this one.
TEST_F(Crowd, LetsTheNextMissionBeLaunchedAroundIt) {
    hub().setCompletedLevels(3);
    loadMission(3, "{Objectives: [{MainTemplate: Prefabs/Objectives/ObjectiveKillCount}]}");
    land();
    CrowdKeeper& keeper = *SceneObject::create("Crowd")->add<CrowdKeeper>();
    keeper.wantedEnemies = 3;
    keeper.wantedShots = 3;
    keeper.wantedPickups = 3;
    runSeconds(1);
    ASSERT_GE(CollectibleHandler::getCollectibles().size(), 3u);

    hub().clearSessionData();
    runSeconds(1);
    EXPECT_TRUE(hero().isActive());
}

}  // namespace
}  // namespace corvane
