/*
 * Plays a whole mission on each planet with automatic attacks and expects the starting weapon to
 * win. The planet's name goes into the mission's description, the hero lands, and the first enemy
 * found must belong to the planet of the session. After that the hero has to reach 15 kills while
 * keeping more than half of the health, and leave something to collect.
 */
#include "enemies/ai_handler.h"
#include "enemies/enemy_config.h"
#include "enemies/spawned_enemy_handler.h"
#include "level/pickups/collectible_handler.h"
#include "support/mission_test.h"

namespace corvane {
namespace {

class MissionWaves : public MissionTest, public testing::WithParamInterface<const char*> {};

TEST_P(MissionWaves, FallToTheStartingGunAndLeaveCoins) {
    hub().setCompletedLevels(1);
    hub().setControlsType(ControlsType::CONTROLS_STICK_AUTO_ATTACK);
    loadMission(1, std::string("{Objectives: [{MainTemplate: Prefabs/Objectives/ObjectiveCaptureArea}], PlanetType: ") +
                       GetParam() + "}");
    land();
    // Enemies do not stand there at once after landing, and the next line uses the one found, so
    // the test stops here if none comes.
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(findAny<SpawnedEnemyHandler>()); }));
    const EnemyIds kind = findAny<SpawnedEnemyHandler>()->find<AIHandler>()->enemyId;
    EXPECT_EQ(EnemyConfig::getSpecs(kind)->planet, hub().getSessionPlanet());

    EXPECT_TRUE(runUntil([] { return hub().getSessionKillCount() >= 15; }, 40));
    EXPECT_GT(heroHealth().getHealthPercentage(), 0.5f);
    EXPECT_THAT(CollectibleHandler::getCollectibles(), testing::Not(testing::IsEmpty()));
}

INSTANTIATE_TEST_SUITE_P(OnEveryPlanet, MissionWaves,
                         testing::Values("PLANET_JUNGLE", "PLANET_ICE", "PLANET_DESERT", "PLANET_LAVA"));

}  // namespace
}  // namespace corvane
