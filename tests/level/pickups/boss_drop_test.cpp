#include "enemies/boss/boss_enemy_handler.h"
#include "engine/scene/templates.h"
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

}  // namespace
}  // namespace corvane
