#include "level/pickups/crystals_gameplay_handler.h"
#include "objectives/kinds/objective_crystals.h"
#include "objectives/objective_test.h"

namespace corvane {
namespace {

constexpr Vec3 kInside{2.6f, 0, 0};
constexpr Vec3 kOutside{9, 0, 0};

using FurtherObjectives = ObjectiveTest;

TEST_F(FurtherObjectives, APickUpDrainsOutsideItsCircle) {
    play({"PickUpItem"});
    standAt(0, kInside, 3);
    standAt(0, kOutside, 1);
    EXPECT_NEAR(handler(0).GetProgress(), 2.0f / 8, 0.01f);
}

TEST_F(FurtherObjectives, TheOwnCachePaysOnAMapWithNoRoomForOthers) {
    loadMission(0,
                "{PlanetType: PLANET_DESERT, mapSize: [9, 9], Objectives: ["
                "{MainTemplate: Prefabs/Objectives/ObjectiveCrystals, IsOptional: true},"
                "{MainTemplate: Prefabs/Objectives/ObjectiveKillCount}]}");
    land();
    takeErrors();  // The generator complains of the lack of room.
    ASSERT_EQ(findEvery<ObjectiveCrystals>().size(), 1);
    standAt(0, {1.5f, 0, 0}, 3.5f);
    EXPECT_TRUE(level().crystalsCounter->isCrystalsCollected(0));
}

TEST_F(FurtherObjectives, ChargersAreSafeUntilTheStartAndLostWithTheLastOne) {
    play({"DefendChargers"});
    const auto destroyCharger = [&](const char* name) { hit(*objectOf(0).findChild(name), 1e6f); };
    destroyCharger("Charger3");
    standAt(0, {}, 1);
    EXPECT_NEAR(handler(0).GetProgress(), 6.0f / 150, 0.003f);

    destroyCharger("Charger1");
    destroyCharger("Charger2");
    runFrames(2);
    EXPECT_TRUE(objectOf(0).findChild("Wreck1")->isActive());
    EXPECT_FALSE(missionController().isLost());
    destroyCharger("Charger3");
    runFrames(2);
    EXPECT_TRUE(missionController().isLost());
}

TEST_F(FurtherObjectives, TheScientistCanDieOnlyOnceHeHasSetOut) {
    play({"EscortScientist"});
    hit(objectOf(0), 1e6f);
    standAt(0, kInside, 0.2f);
    EXPECT_FALSE(missionController().isLost());
    hit(objectOf(0), 1e6f);
    runSeconds(1.8f);
    EXPECT_TRUE(missionController().isLost());
}

TEST_F(FurtherObjectives, AFactoryIsFinishedAtPlantingAndReportsAtTheBlast) {
    play({"DestroyPoisonousFactory"});
    standAt(0, kInside, 14.3f);
    EXPECT_TRUE(handler(0).IsFinished());
    EXPECT_TRUE(objectOf(0).findChild("bomb(Clone)"));
    EXPECT_FALSE(pod().isLeavingAllowed());
    runSeconds(1.5f);
    EXPECT_TRUE(pod().isLeavingAllowed());
    EXPECT_FALSE(objectOf(0).findChild("Factory"));
}

}  // namespace
}  // namespace corvane
