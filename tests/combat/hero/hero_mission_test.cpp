/*
 * Plays the hero inside a loaded mission with a single capture objective, where his death, the
 * developer commands, the autopilot and the camera depend on the level around him. The fixture's
 * constructor loads the mission and lands him, so each test begins with him on the ground. The
 * tests then act through console commands or by moving characters directly, and let time run
 * before they look at the result.
 */
#include "combat/camera/camera_follow.h"
#include "combat/hero/player_controller.h"
#include "combat/hero/player_health_handler.h"
#include "combat/hero/third_person_character.h"
#include "enemies/enemy_config.h"
#include "level/map/level_generator.h"
#include "level/session/level_info.h"
#include "objectives/objective_handler.h"
#include "skills/classes/player_skills_data.h"
#include "state/console_command_manager.h"
#include "support/mission_test.h"

namespace corvane {
namespace {

class HeroInMission : public MissionTest {
protected:
    HeroInMission() {
        // The lessons of the first missions would keep him above a quarter of his health.
        hub().completeTutorialWithoutUltraBossAnimation();
        loadMission(1, "{Objectives: [{MainTemplate: Prefabs/Objectives/ObjectiveCaptureArea}]}");
        land();
    }
};

// Two readings, at 3.4 and 3.7 seconds, enclose the moment at which the mission stops.
TEST_F(HeroInMission, HisDeathEndsTheMissionThreeAndAHalfSecondsLater) {
    heroHealth().getHit({}, hero().find<PlayerHealthHandler>()->fatalDamage, DamageType::TYPE_DEFAULT, {}, false, "");
    runSeconds(3.4f);
    EXPECT_TRUE(level().gameRunning);
    runSeconds(0.3f);
    EXPECT_FALSE(level().gameRunning);
}

TEST_F(HeroInMission, ABotThatStartsLaterTakesOverTheDeveloperCommands) {
    // The pool gets its three infantry before the command asks for three enemies.
    EnemySpecs& infantry = *EnemyConfig::getSpecs(EnemyIds::ENEMY_DESERT_INFANTRY);
    infantry.poolSize = 3;
    EnemyConfig::AddNewElementsToPool(infantry);
    const Ref<SceneObject> bot = spawn("{from: Prefabs/Characters/Player, name: BotPlayer}");
    // The id is set before the bot's first frame, so that it starts with it.
    bot->find<PlayerSkillsData>()->ghostPlayerID = 0;
    bot->setPosition(hero().position() + Vec3{12, 0, 0});
    runFrames();
    // The centre lies one unit ahead of the bot and is noted before the command runs. The hero is
    // at least 11 units from it, so enemies placed closely around him would fall outside the
    // radius of 4.5.
    const Vec3 ringCentre = bot->position() + bot->forward();
    ConsoleCommandManager::CallConsoleCommand("mobs 3");
    runFrames();

    int ringed = 0;
    for (const ObjectInfo& unit : LevelInfo::Instance()->getObjectsInArea(ringCentre, 4.5f)) {
        if (unit.obj->isActive() && unit.isOfType(HealthType::TYPE_HOSTILE)) ++ringed;
    }
    EXPECT_EQ(ringed, 3);
}

TEST_F(HeroInMission, TheAutopilotWalksToTheObjective) {
    // The walk may take up to a minute, and he must survive it.
    heroHealth().SetGodMode(true, "Test");
    const Ref<IObjectiveHandler> goal = missionController().getCurrentObjectiveObject()->find<IObjectiveHandler>();
    const auto hasArrived = [&] {
        return distance(hero().position(), goal->GetCapturePosition()) < goal->GetCaptureRange();
    };
    ASSERT_FALSE(hasArrived());
    ConsoleCommandManager::CallConsoleCommand("aitoggle1");
    EXPECT_TRUE(runUntil(hasArrived, 60));

    // Switching the hero off ends the walk but leaves the switch on, so the next toggle only turns it off.
    hero().setActive(false);
    hero().setActive(true);
    EXPECT_TRUE(hero().find<ThirdPersonCharacter>()->IsAiOn());
    ConsoleCommandManager::CallConsoleCommand("aitoggle1");
    EXPECT_FALSE(hero().find<ThirdPersonCharacter>()->IsAiOn());
}

TEST_F(HeroInMission, TheCameraKeepsItsFocusAwayFromTheMapsEdge) {
    runSeconds(3);
    const std::vector<Vec2>& limits = findAny<LevelGenerator>()->getCameraLimits();
    // Measures a point's distance to each stretch between neighbouring limit points and keeps the
    // least, so a spot beside a long edge counts as near even when both its ends are far away.
    const auto nearestLimit = [&](Vec2 point) {
        float least = kInfinity;
        for (std::size_t i = 1; i < limits.size(); ++i) {
            least = std::min(least, distance(point, CameraFollow::getPointOnSegment(limits[i - 1], limits[i], point)));
        }
        return least;
    };

    // He stands three units inside the nearest corner, held there whatever is in the way, and faces it.
    const Vec2 corner =
        std::ranges::min(limits, {}, [](Vec2 point) { return distance(point, hero().position().xz()); });
    const Vec3 outwards = (Vec3::fromXZ(corner) - hero().position()).normalized();
    hero().setActive(false);
    hero().setPosition(Vec3::fromXZ(corner) - outwards * 3);
    hero().lookAlong(outwards);
    runSeconds(5);

    const CameraFollow& camera = *CameraFollow::ofLevel();
    // The camera's own position is shifted from the spot it looks after, so its offsets are taken
    // off first. That focus must then lie more than a unit further inside than the hero.
    const Vec2 focus = camera.object().position().xz() - Vec2{camera.xOffset, camera.zOffset};
    EXPECT_GT(nearestLimit(focus), nearestLimit(hero().position().xz()) + 1);
}

}  // namespace
}  // namespace corvane
