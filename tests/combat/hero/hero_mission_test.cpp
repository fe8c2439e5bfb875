#include "combat/camera/camera_follow.h"
#include "combat/hero/player_controller.h"
#include "combat/hero/player_health_handler.h"
#include "level/map/level_generator.h"
#include "objectives/objective_handler.h"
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

TEST_F(HeroInMission, HisDeathEndsTheMissionThreeAndAHalfSecondsLater) {
    heroHealth().getHit({}, hero().find<PlayerHealthHandler>()->fatalDamage, DamageType::TYPE_DEFAULT, {}, false, "");
    runSeconds(3.4f);
    EXPECT_TRUE(level().gameRunning);
    runSeconds(0.3f);
    EXPECT_FALSE(level().gameRunning);
}

TEST_F(HeroInMission, TheAutopilotWalksToTheObjective) {
    heroHealth().SetGodMode(true, "Test");
    const Ref<IObjectiveHandler> goal = missionController().getCurrentObjectiveObject()->find<IObjectiveHandler>();
    const auto hasArrived = [&] {
        return distance(hero().position(), goal->GetCapturePosition()) < goal->GetCaptureRange();
    };
    ASSERT_FALSE(hasArrived());
    ConsoleCommandManager::CallConsoleCommand("aitoggle1");
    EXPECT_TRUE(runUntil(hasArrived, 60));
}

TEST_F(HeroInMission, TheCameraKeepsItsFocusAwayFromTheMapsEdge) {
    runSeconds(3);
    const std::vector<Vec2>& limits = findAny<LevelGenerator>()->getCameraLimits();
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
    const Vec2 focus = camera.object().position().xz() - Vec2{camera.xOffset, camera.zOffset};
    EXPECT_GT(nearestLimit(focus), nearestLimit(hero().position().xz()) + 1);
}

}  // namespace
}  // namespace corvane
