/*
 * Plays two objectives made of three stations and a last step, and checks progress, scenery, enemy
 * waves and the pod at each stage. The fixture moves a hero and one bot player together, because
 * the hero alone can stand at only one station at a time. Both objectives are loaded by play(),
 * after which the tests read objective 0. Durations are the templates' seconds plus or minus a
 * small margin, so that a step is clearly past, or clearly not yet reached, when it is checked.
 */
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "leaderboards/ghost_controller.h"
#include "objectives/objective_test.h"

namespace corvane {
namespace {

// As the templates have them.
constexpr float kPylonSeconds = 5;
constexpr float kPlantSeconds = 5;
constexpr float kShipPartSeconds = 6;

/// Objectives of three stations, each with a circle of its own, and then a last step. A bot player can hold one
/// station while the hero holds another.
class Stations : public ObjectiveTest {
protected:
    static Vec3 stationOf(std::string_view name) { return objectOf(0).findChild(name)->position(); }

    /// The hero at one station and, at the same time, a bot player at another; then both well away.
    void holdTogether(std::string_view heroStation, std::string_view botStation, float duration) {
        // The bot is spawned at the first call and reused afterwards, so that a test has one extra
        // player however often it calls this. The list of ghosts is read only after 0.2 s have
        // run.
        if (!bot) {
            GhostController::Instance()->spawnGhost();
            runSeconds(0.2f);
            bot = GhostController::Instance()->getSpawnedGhosts().at(0);
        }
        // Both are put back before each frame, at 30 frames a second, so that 5.2 s make 156
        // frames. An empty name parks that player at kAway.
        for (int frame = 0; frame < roundToInt(duration * 30); ++frame) {
            hero().setPosition(heroStation.empty() ? kAway : stationOf(heroStation));
            bot->setPosition(botStation.empty() ? kAway : stationOf(botStation));
            runFrames();
        }
        hero().setPosition(kAway);
        bot->setPosition(kAway);
    }

    static constexpr Vec3 kAway{-100, 0, -100};

    // Null until holdTogether() has run, so a test that moves the bot itself must call that first.
    Ref<SceneObject> bot;
};

TEST_F(Stations, EachPylonFadesTheShieldAStepAndTheBombIsTheLastQuarter) {
    play({"DisableShield"});
    const Ref<EnemySpawner> spawner = objectOf(0).find<EnemySpawner>();
    Material& shield = *objectOf(0).findChild("Shield")->find<MeshRenderer>()->material();
    const float alpha = shield.color().a;
    const float rim = shield.getFloat("_Rim");
    EXPECT_EQ(handler(0).GetCapturePosition(), stationOf("Pylon1"));
    EXPECT_FALSE(spawner->isActive());

    holdTogether("Pylon1", "", kPylonSeconds + 0.2f);
    EXPECT_NEAR(handler(0).GetProgress(), 0.25f, 1e-4f);
    // The alpha drops by a fixed 0.2, whereas the rim loses a quarter of what it began with.
    EXPECT_NEAR(shield.color().a, alpha - 0.2f, 1e-4f);
    EXPECT_NEAR(shield.getFloat("_Rim"), rim * 0.75f, 1e-4f);
    EXPECT_TRUE(spawner->isActive());
    EXPECT_EQ(handler(0).GetCapturePosition(), stationOf("Pylon2"));

    // Two taken in one frame fade it once more, not twice.
    holdTogether("Pylon2", "Pylon3", kPylonSeconds + 0.2f);
    // The pylons stand within the foundry's circle, so that the planting has begun.
    EXPECT_NEAR(handler(0).GetProgress(), 0.75f, 0.01f);
    EXPECT_NEAR(shield.color().a, alpha - 0.4f, 1e-4f);
    EXPECT_FALSE(objectOf(0).findChild("Shield")->isActive());
    EXPECT_EQ(handler(0).GetCapturePosition().xz(), objectOf(0).position().xz());

    // The tolerance of 0.01 above allows for 0.2 s of planting already done, as 0.01 is a 25th of
    // the bomb's quarter and 0.2 s a 25th of its 5 s. With 4.7 s more that makes 4.9 s, still
    // short of the finish.
    standAt(0, {1, 0, 0}, kPlantSeconds - 0.3f);
    EXPECT_FALSE(handler(0).IsFinished());
    standAt(0, {1, 0, 0}, 0.5f);
    EXPECT_TRUE(handler(0).IsFinished());
    EXPECT_NEAR(handler(0).GetProgress(), 1, 0.01f);
    EXPECT_FALSE(spawner->isActive());
    EXPECT_FALSE(pod().isLeavingAllowed()) << "It reports when the bomb goes off";

    // Finishing and exploding are separate moments: the pod opens and the foundry disappears only
    // after this wait.
    runSeconds(1.6f);
    EXPECT_TRUE(pod().isLeavingAllowed());
    EXPECT_FALSE(objectOf(0).findChild("Foundry")->isActive());
}

TEST_F(Stations, ADebugFinishOfTheShieldIsTheBombsShareAloneAndLeavesItsWavesRunning) {
    play({"DisableShield"});
    const Ref<EnemySpawner> spawner = objectOf(0).find<EnemySpawner>();
    // One second captures no pylon but is enough to start the waves, which the forced finish must
    // then leave running.
    holdTogether("Pylon1", "", 1);
    ASSERT_TRUE(spawner->isActive());
    handler(0).DebugFinish();
    EXPECT_TRUE(handler(0).IsFinished());
    // A forced finish takes the progress far above 1, so 0 to 1 is no invariant of GetProgress().
    EXPECT_GT(handler(0).GetProgress(), 400);
    runFrames(2);
    EXPECT_TRUE(spawner->isActive());
    EXPECT_TRUE(objectOf(0).findChild("Shield")->isActive()) << "Nothing is captured or planted";
}

TEST_F(Stations, TheShipFliesOffOnceItsPartsAreRepairedInAnyOrder) {
    play({"RepairShip"});
    const Ref<EnemySpawner> spawner = objectOf(0).find<EnemySpawner>();
    // The hero stays away, which shows that a bot player alone can complete a part.
    holdTogether("", "Part2", kShipPartSeconds + 0.2f);
    EXPECT_NEAR(handler(0).GetProgress(), 1.0f / 3, 1e-4f);
    EXPECT_EQ(handler(0).GetCapturePosition(), stationOf("Part1")) << "The first in order, not the nearest";
    EXPECT_TRUE(spawner->isActive());

    // Time spent on a part is kept while nobody is there.
    holdTogether("Part1", "Part3", kShipPartSeconds / 2);
    runSeconds(1);
    // One whole part and two halves: 1/3 + 2 × 1/6 = 2/3. The second with nobody there has taken
    // nothing away.
    EXPECT_NEAR(handler(0).GetProgress(), 2.0f / 3, 0.01f);
    EXPECT_FALSE(handler(0).IsFinished());

    const Animator& ship = *objectOf(0).findChild("Ship")->find<Animator>();
    // Each still needs about 3 s, so both are held at their parts until the objective reports its
    // finish.
    ASSERT_TRUE(runUntil([&] {
        hero().setPosition(stationOf("Part1"));
        bot->setPosition(stationOf("Part3"));
        return handler(0).IsFinished();
    }));
    // Unlike the shield's bomb, the repair opens the pod without a delay. Only the departure comes
    // later, first as the animator's flag and then by switching the ship off.
    EXPECT_TRUE(pod().isLeavingAllowed()) << "It reports in the frame of the last repair";
    EXPECT_FALSE(ship.getBool("isCompleted"));

    runSeconds(1.6f);
    EXPECT_TRUE(ship.getBool("isCompleted"));
    EXPECT_TRUE(objectOf(0).findChild("Ship")->isActive());
    runSeconds(3);
    EXPECT_FALSE(objectOf(0).findChild("Ship")->isActive());
    EXPECT_TRUE(spawner->isActive()) << "Its waves outlast it";
}

}  // namespace
}  // namespace corvane
