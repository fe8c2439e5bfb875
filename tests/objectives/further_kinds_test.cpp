/*
 * Plays the less common kinds of objective through their own missions and checks progress, waves,
 * sounds and the moment at which the pod may leave. Most tests start a mission with play, hold the
 * hero inside or outside the circle of objective 0 for some seconds, and then read the handler or
 * the scene. Where a place moves or several things must be held still, the hero is set again in
 * every frame through runUntil or a loop. Failures are provoked with hits far larger than a unit's
 * health.
 */
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "level/pickups/collectible_handler.h"
#include "level/pickups/crystals_gameplay_handler.h"
#include "objectives/kinds/objective_crystals.h"
#include "objectives/objective_circle.h"
#include "objectives/objective_test.h"
#include "skills/robot/robot_friend_controller.h"

namespace corvane {
namespace {

// Offsets from an objective's place, used on both sides of the circle's edge by the tests below.
constexpr Vec3 kInside{2.6f, 0, 0};
constexpr Vec3 kOutside{9, 0, 0};

class FurtherObjectives : public ObjectiveTest {
protected:
    static EnemySpawner& spawnerOf(int index) { return *objectOf(index).find<EnemySpawner>(); }
};

TEST_F(FurtherObjectives, APickUpDrainsOutsideItsCircle) {
    play({"PickUpItem"});
    standAt(0, kInside, 3);
    standAt(0, kOutside, 1);
    // Three seconds of work less one second of draining leave 2 of the 8 needed, a progress of
    // 0.25.
    EXPECT_NEAR(handler(0).GetProgress(), 2.0f / 8, 0.01f);
}

TEST_F(FurtherObjectives, APickUpEndsOnlyItsFirstAnimator) {
    play({"KillCount"});
    const std::string animator =
        "Animator: {controller: {clips: {still: {length: 1}}, parameters: {isCompleted: false}, "
        "states: {Still: still}}}";
    // The text continues the template's YAML with two children that carry identical animators, so
    // that only their order tells them apart.
    const Ref<SceneObject> item = spawn("from: Prefabs/Objectives/ObjectivePickUpItem\nchildren:\n  - {name: First, " +
                                        animator + "}\n  - {name: Second, " + animator + "}\n");
    item->setPosition(hero().position() + Vec3{0, 0, 20});
    auto& pickUp = *item->find<ObjectivePickUpItem>();
    // The item was spawned beside the mission and is not one of its objectives, so the test starts
    // it by hand. For the same reason the hero is held in place by the loop and not by standAt,
    // which takes the index of an objective.
    pickUp.SetActive();
    for (int frame = 0; frame < 9 * 30; ++frame) {
        hero().setPosition(pickUp.GetCapturePosition() + kInside);
        runFrames();
    }
    ASSERT_TRUE(pickUp.IsFinished());
    EXPECT_TRUE(item->findChild("First")->find<Animator>()->getBool("isCompleted"));
    EXPECT_FALSE(item->findChild("Second")->find<Animator>()->getBool("isCompleted"));
}

TEST_F(FurtherObjectives, OnAMapWithNoRoomForCachesEvenTheOwnOneIsCollectedForNothing) {
    loadMission(0,
                "{PlanetType: PLANET_DESERT, mapSize: [9, 9], Objectives: ["
                "{MainTemplate: Prefabs/Objectives/ObjectiveCrystals, IsOptional: true},"
                "{MainTemplate: Prefabs/Objectives/ObjectiveKillCount}]}");
    land();
    takeErrors();  // The generator complains of the lack of room.
    // A single handler means that no further caches were scattered and just the objective's own
    // one is there.
    ASSERT_EQ(findEvery<ObjectiveCrystals>().size(), 1);
    standAt(0, {1.5f, 0, 0}, 3.5f);
    runFrames();
    EXPECT_TRUE(handler(0).IsFinished());
    // The objective finishes, yet the counter has no entry for cache 0: finishing the objective
    // and being credited with crystals are separate results.
    EXPECT_FALSE(level().crystalsCounter->isCrystalsCollected(0));
}

TEST_F(FurtherObjectives, TheScatteredCachesLightInTheirOwnColourNotTheObjectives) {
    play({"Crystals"});
    std::vector<Ref<ObjectiveCrystals>> copies = findEvery<ObjectiveCrystals>();
    // The search also returns the objective's own cache, which is dropped by comparing addresses,
    // so that copies holds the scattered ones.
    std::erase_if(copies, [](const Ref<ObjectiveCrystals>& cache) { return &cache->object() == &objectOf(0); });
    ASSERT_FALSE(copies.empty());
    const SceneObject& circle = copies[0]->findInChildren<ObjectiveCircle>()->object();
    for (int frame = 0; frame < 30; ++frame) {
        hero().setPosition(circle.position());
        runFrames();
    }
    EXPECT_EQ(circle.find<LineRenderer>()->startColor, (Color{1, 1, 1, 0.6f}));
    // Guards the check above: if the objective's colour were this same white, the test could not
    // tell the two apart.
    EXPECT_NE(circle.find<LineRenderer>()->startColor, handler(0).GetColor());
}

TEST_F(FurtherObjectives, CachesCollectedBeforeAreNotOfferedAgain) {
    hub().setCrystalsCollected(0, 1);
    play({"Crystals"});
    ASSERT_EQ(findEvery<ObjectiveCrystals>().size(), 2);
    // The variable merely counts the stays. Both go to objective 0, one for each of the two caches
    // still on offer.
    for (int cache = 0; cache < 2; ++cache) standAt(0, {1.5f, 0, 0}, 3.5f);
    runFrames();
    EXPECT_TRUE(handler(0).IsFinished());
    const CrystalsGameplayHandler& counter = *level().crystalsCounter;
    EXPECT_TRUE(counter.isCrystalsCollected(0));
    // Cache 1 was stored in the hub before the mission, and the counter holds what this run has
    // collected, so it reports 0 and 2 but not 1.
    EXPECT_FALSE(counter.isCrystalsCollected(1));
    EXPECT_TRUE(counter.isCrystalsCollected(2));
}

TEST_F(FurtherObjectives, AMissionWhoseCachesAreAllCollectedOffersNone) {
    for (int cache = 0; cache < 3; ++cache) hub().setCrystalsCollected(0, cache);
    play({"Crystals"});
    EXPECT_FALSE(objectOf(0).isActive());
    EXPECT_TRUE(findEvery<ObjectiveCrystals>().empty());
}

TEST_F(FurtherObjectives, TheAirDropPaysAtOnceAndItsRobotsComeAfterThePod) {
    play({"ActivateAirDrop"});
    standAt(0, kInside, 1);
    for (const Ref<SoundSource>& sound : objectOf(0).findAllInChildren<SoundSource>()) {
        EXPECT_FALSE(sound->isPlaying()) << "The beacon charges silently";
    }
    const Vec3 centre = objectOf(0).position();
    const Vec3 place = centre + kInside;
    ASSERT_TRUE(runUntil([&] {
        hero().setPosition(place);
        return handler(0).IsFinished();
    }));
    // Leaving is allowed in the moment of finishing, well before the robots arrive, so the player
    // need not wait for them.
    EXPECT_TRUE(pod().isLeavingAllowed());
    const float collectedAt = Time::now();

    // Where he stood he would hide the first rays from the ground. The reward's coins hide rays too: one is held on
    // the ring straight towards him and the rest are taken away.
    const std::vector<Ref<CollectibleHandler>> coins = findEvery<CollectibleHandler>();
    ASSERT_FALSE(coins.empty());
    // The distance from the centre at which the robots' ground points are sought, taken from the
    // collider so that the coin lies right on it.
    const float ring = 1.5f * objectOf(0).find<CapsuleCollider>()->radius();
    Vec3 towardsHero;
    // The condition doubles as the per-frame setup: it puts the hero and the coins back in place
    // before it looks for robots, since a coin that moved off the ring would no longer hide its
    // rays.
    ASSERT_TRUE(runUntil(
        [&] {
            hero().setPosition(centre + kOutside);
            towardsHero = hero().position() - centre;
            for (const Ref<CollectibleHandler>& coin : coins) coin->object().setActive(false);
            coins.front()->object().setActive(true);
            coins.front()->object().setPosition(centre + towardsHero.flat().normalized() * ring);
            return !findEvery<RobotFriendController>().empty();
        },
        5));
    EXPECT_NEAR(Time::now() - collectedAt, 2.75f, 0.05f);
    EXPECT_TRUE(objectOf(0).findChild("Pod")->isActive());
    std::vector<float> angles;
    for (const Ref<RobotFriendController>& robot : findEvery<RobotFriendController>()) {
        // Both directions are flattened, so that a difference in height between robot and centre
        // does not change the angle.
        angles.push_back(angle(towardsHero.flat(), (robot->object().position() - centre).flat()));
    }
    std::ranges::sort(angles);
    ASSERT_EQ(angles.size(), 3);
    // The angles under the coin are dropped, and the robots take every third ground point after them.
    EXPECT_GT(angles[0], 5);
    // Taking every third point gives steps of 30 degrees, so the points lie 10 degrees apart. A
    // first robot at 10 degrees, for example, would put the others at 40 and 70.
    for (std::size_t i = 0; i < angles.size(); ++i)
        EXPECT_NEAR(angles[i] - angles[0], 30.0f * static_cast<float>(i), 2);
}

TEST_F(FurtherObjectives, ALostOutpostFailsTheMissionWhileItsDefenceGoesOnSounding) {
    play({"DefendTarget"});
    // The defence has to be running before the blow, for it is the loop begun here that must
    // outlast the loss.
    standAt(0, {}, 1);
    const SoundSource& loop = *objectOf(0).findChild("Loop")->find<SoundSource>();
    ASSERT_TRUE(loop.isPlaying());
    hit(*objectOf(0).findChild("Outpost"), 1e6f);
    runFrames(2);
    EXPECT_TRUE(missionController().isLost());
    EXPECT_TRUE(loop.isPlaying());
}

TEST_F(FurtherObjectives, ChargersAreSafeUntilTheStartAndLostWithTheLastOne) {
    play({"DefendChargers"});
    const auto destroyCharger = [&](const char* name) { hit(*objectOf(0).findChild(name), 1e6f); };
    // This hit comes before the start and must do nothing. That Charger3 can still be destroyed
    // last, and that its end loses the mission, shows that it survived.
    destroyCharger("Charger3");
    standAt(0, {}, 1);
    EXPECT_NEAR(handler(0).GetProgress(), 6.0f / 150, 0.003f);

    destroyCharger("Charger1");
    destroyCharger("Charger2");
    runFrames(2);
    EXPECT_TRUE(objectOf(0).findChild("Wreck1")->isActive());
    // With two of three gone the mission goes on; the loss waits for the last.
    EXPECT_FALSE(missionController().isLost());
    destroyCharger("Charger3");
    runFrames(2);
    EXPECT_TRUE(missionController().isLost());
}

TEST_F(FurtherObjectives, TheScientistCanDieOnlyOnceHeHasSetOut) {
    play({"EscortScientist"});
    // A deadly blow while he still waits is ignored, and the same blow after he has set out
    // counts.
    hit(objectOf(0), 1e6f);
    standAt(0, kInside, 0.2f);
    EXPECT_FALSE(missionController().isLost());
    hit(objectOf(0), 1e6f);
    // The loss is read 1.8 seconds after the hit and not two frames after it, as with the outpost.
    runSeconds(1.8f);
    EXPECT_TRUE(missionController().isLost());
}

TEST_F(FurtherObjectives, TheScientistWalksOnlyWhileSomeoneIsWithHim) {
    play({"EscortScientist"});
    // Progress runs backwards for this kind: it is 1 before he sets out and falls as he walks.
    EXPECT_EQ(handler(0).GetProgress(), 1);
    standAt(0, kInside, 2);
    EXPECT_LT(handler(0).GetProgress(), 0.95f);
    EXPECT_TRUE(spawnerOf(0).isActive());

    standAt(0, kOutside, 1);
    // Taken after a second alone, so that he has come to a halt and the next second measures
    // standing, not slowing down.
    const Vec3 stoppedAt = objectOf(0).position();
    standAt(0, kOutside, 1);
    EXPECT_LT(distance(objectOf(0).position(), stoppedAt), 0.05f);
    EXPECT_FALSE(spawnerOf(0).isActive());

    standAt(0, kInside, 1);
    EXPECT_GT(distance(objectOf(0).position(), stoppedAt), 1);
    EXPECT_TRUE(spawnerOf(0).isActive());
}

TEST_F(FurtherObjectives, TheScientistWalksInStepWithHisBrainAndBoardsThePod) {
    play({"EscortScientist"});
    const Animator& animator = *objectOf(0).find<Animator>();
    EXPECT_FALSE(animator.getBool("IsWalking"));
    standAt(0, kInside, 1);
    EXPECT_TRUE(animator.getBool("IsWalking"));

    const bool hasArrived = runUntil(
        [&] {
            // The place is read again in every frame because it moves along with him; a hero left
            // at the start would soon be out of his circle and the walk would stop.
            hero().setPosition(handler(0).GetCapturePosition() + kInside);
            return handler(0).IsFinished();
        },
        90);
    ASSERT_TRUE(hasArrived);
    EXPECT_FALSE(objectOf(0).isActive());
    EXPECT_FALSE(spawnerOf(0).isActive());
}

TEST_F(FurtherObjectives, AfterHisDeathTheCircleStillCallsTheWavesUntilTheMissionEnds) {
    play({"EscortScientist"});
    standAt(0, kInside, 0.5f);
    hit(objectOf(0), 1e6f);
    standAt(0, kOutside, 0.3f);
    // The waves still follow the hero in and out of the circle, although the man they are after is
    // dead. These checks end 0.6 seconds after the blow.
    EXPECT_FALSE(spawnerOf(0).isActive());
    standAt(0, kInside, 0.3f);
    EXPECT_TRUE(spawnerOf(0).isActive());
    EXPECT_FALSE(handler(0).IsFinished());
}

TEST_F(FurtherObjectives, TheNestMustBeClearedBeforeItsBombCanBePlanted) {
    play({"DestroySwarm"});
    // Six seconds would be enough to plant the bomb, as shown further down, so the unfinished
    // state proves that the time is not counted while the swarm lives.
    standAt(0, kInside, 6);
    EXPECT_TRUE(spawnerOf(0).isActive());
    EXPECT_FALSE(handler(0).IsFinished()) << "Its bomb waits for the swarm";

    ASSERT_TRUE(runUntil(
        [&] {
            hero().setPosition(objectOf(0).position() + kOutside);
            // Enemies are killed in every frame because new ones may appear until the spawner has
            // spent its waves. Staying outside keeps the planting from starting meanwhile.
            for (const Ref<SceneObject>& enemy : livingEnemies()) hit(*enemy, 1e6f);
            return spawnerOf(0).areAllEnemiesKilled();
        },
        60));
    // Progress tells of the swarm and is full already, though the objective is unfinished until
    // the bomb is planted.
    EXPECT_EQ(handler(0).GetProgress(), 1);

    // Stepping out lets the planting drain.
    standAt(0, kInside, 3);
    standAt(0, kOutside, 1);
    // Three seconds less one drained plus 2.9 make 4.9, still too few, and the next 0.3 bring 5.2.
    // Without the drain the sum here would be 5.9 and the bomb would be down already.
    standAt(0, kInside, 2.9f);
    EXPECT_FALSE(handler(0).IsFinished());
    standAt(0, kInside, 0.3f);
    EXPECT_TRUE(handler(0).IsFinished());
    runFrames();
    EXPECT_LT(distance(objectOf(0).findChild("bomb(Clone)")->position().xz(), hero().position().xz()), 0.5f);

    runSeconds(1.6f);
    EXPECT_TRUE(pod().isLeavingAllowed());
    EXPECT_FALSE(objectOf(0).findChild("Nest")->isActive());
    EXPECT_TRUE(objectOf(0).findChild("Crater")->isActive());
}

TEST_F(FurtherObjectives, ARepairsToolsFallSilentOnlyOnceItHasDrainedAway) {
    play({"RepairDigger"});
    const SoundSource& tools = *objectOf(0).findChild("Loop")->find<SoundSource>();
    standAt(0, kInside, 0.1f);
    const float quiet = tools.volume;
    standAt(0, kInside, 2);
    const float swelled = tools.volume;
    EXPECT_TRUE(tools.isPlaying());
    // The volume grows by 0.6 in two seconds, or 0.3 a second.
    EXPECT_NEAR(swelled - quiet, 0.6f, 0.03f);
    EXPECT_TRUE(spawnerOf(0).isActive());

    // The circle tells that it has been left a frame late.
    standAt(0, kOutside, 1.5f);
    // One late frame of swelling at 0.3 a second adds 0.01 at 30 frames a second, which the
    // tolerance just admits. The work done is not yet drained, so the tools keep their volume.
    EXPECT_NEAR(tools.volume, swelled, 0.011f);
    EXPECT_FALSE(spawnerOf(0).isActive());

    standAt(0, kOutside, 1.5f);
    EXPECT_EQ(handler(0).GetProgress(), 0);
    // The rest of the work ran out during this second wait, and only then did the volume begin to
    // fall.
    EXPECT_LT(tools.volume, swelled);
    EXPECT_TRUE(tools.isPlaying());
}

TEST_F(FurtherObjectives, AFactorysPromptOpensOnlyOnceThePlantingHasBegun) {
    play({"DestroyPoisonousFactory"});
    const SceneObject& box = *objectOf(0).findChild("Sign")->findChild("Box");
    standAt(0, kOutside, 1);
    EXPECT_FALSE(box.isActive());
    standAt(0, kInside, 0.5f);
    EXPECT_TRUE(box.isActive());
}

TEST_F(FurtherObjectives, AFactoryIsFinishedAtPlantingAndReportsAtTheBlast) {
    play({"DestroyPoisonousFactory"});
    standAt(0, kInside, 14.3f);
    EXPECT_TRUE(handler(0).IsFinished());
    EXPECT_TRUE(objectOf(0).findChild("bomb(Clone)"));
    // The bomb is planted and the objective finished, but the mission hears of it at the blast.
    // Until then the pod stays shut.
    EXPECT_FALSE(pod().isLeavingAllowed());
    runSeconds(1.5f);
    EXPECT_TRUE(pod().isLeavingAllowed());
    EXPECT_FALSE(objectOf(0).findChild("Factory"));
}

}  // namespace
}  // namespace corvane
