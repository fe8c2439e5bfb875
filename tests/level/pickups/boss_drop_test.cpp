#include <algorithm>

#include "enemies/boss/boss_enemy_handler.h"
#include "engine/scene/templates.h"
#include "level/pickups/collectible_handler.h"
#include "shell/transitions/transition_manager.h"
#include "support/mission_test.h"

namespace corvane {
namespace {

class BossDrop : public MissionTest {};

// A boss's coins are a hundred or more at once, and the hero picks them all up within moments.
TEST_F(BossDrop, FitsThePoolsOfItsMissionAfterAnyMissionBefore) {
    loadMission(0);
    land();
    loadMission(28, "{Objectives: [{MainTemplate: Prefabs/Objectives/ObjectiveKillBoss}]}");
    land();
    const Ref<SceneObject> boss =
        instantiate(loadTemplate("Prefabs/Characters/DeriziBoss"), hero().position() + Vec3{0, 0, -6});
    boss->add<BossEnemyHandler>();
    runSeconds(1);
    const Vec3 place = boss->position();
    boss->find<HealthHandler>()->hurt(1e9f, hero());
    hero().setPosition(place);
    runSeconds(4);

    EXPECT_GT(hub().getSessionMandatoryObjectivesCoins(), 150);
    EXPECT_FALSE(wasLogged("IMPORTANT! Increased POOLED_COLLECTIBLE"));
    EXPECT_FALSE(wasLogged("IMPORTANT! Increased POOLED_CANVAS_FLOATER_TEXT"));
}

// Everything in the scene starts together after the updates of the frame in which the Play button loads it: the
// boss of the mission, and the rows of the stars that his death decides.
TEST_F(BossDrop, GivesAGemForEachStarWonSoFarWhenItDies) {
    instantiate(loadTemplate("Prefabs/Managers/TransitionManager"));
    runFrames();
    const std::string_view stars =
        "{Objectives: [{MainTemplate: Prefabs/Objectives/ObjectiveKillBoss}], spawnRoboBuddy: false,"
        " starConditionsList: [{starConditionScript: Config/Stars/DefeatBossInTime, starConditionParam: '600'},"
        " {starConditionScript: Config/Stars/AvoidOverheat},"
        " {starConditionScript: Config/Stars/FinishMission, starConditionParam: '0'}]}";
    hub().setSessionDataForLevel(28, fromData<AssetRef<Mission>>(parseYaml(stars, "mission")),
                                 hub().getCampaign()->GetBossFightConfig(29));
    TransitionManager::request("Game");
    ASSERT_TRUE(runUntil([] { return LevelController::Instance() && hero().isActive(); }, 30));
    destroyNow(GoblinSpawner::Instance());
    runFrames();

    findAny<BossEnemyHandler>()->find<HealthHandler>()->hurt(1e9f, hero());
    const auto& pickups = CollectibleHandler::getCollectibles();
    EXPECT_EQ(hub().getEarnedStars(), 2);
    EXPECT_EQ(std::ranges::count(pickups, GameCurrency::GEMS, &CollectibleHandler::currencyType), 2);
}

}  // namespace
}  // namespace corvane
