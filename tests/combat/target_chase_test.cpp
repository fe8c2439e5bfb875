/*
 * Drives a walker with a chase handler towards units and points, and checks where it stops, how it
 * gets round obstacles and when it lets its target go. `chaser` builds the walker from shared
 * settings plus the fields of one test and keeps it in `walker`, from which the distances are
 * measured. At a speed of 4, expected positions follow from the time run, with small tolerances
 * for the last step.
 */
#include "combat/attack/attack_handler.h"
#include "combat/movement/target_chase_handler.h"
#include "level/paths/pathfinder.h"
#include "support/shot_test.h"

namespace corvane {
namespace {

class Chase : public ShotTest {
protected:
    // `fields` is pasted at the end of the chase handler's description, and the doubled braces are
    // literal ones for the formatter. The melee handler may not attack, so it can hold a target
    // without harming it. A second call would replace `walker`.
    Ref<TargetChaseHandler> chaser(std::string_view fields, Vec3 at = {}) {
        walker = enemy(at, fmt::format("RigidBody: {{drag: 8, freezePosition: y, freezeRotation: xyz}}, "
                                       "MeleeHandler: {{weaponId: WEAPON_NPC_FOX_MELEE, allowAttack: false}}, "
                                       "TargetChaseHandler: {{speed: 4, maxAngleDelta: 720, {}}}",
                                       fields));
        return walker->find<TargetChaseHandler>();
    }
    float gapTo(Ref<SceneObject> other) const { return distance(walker->position(), other->position()); }

    Ref<SceneObject> walker;
};

TEST_F(Chase, ClosesInBacksOffAndDropsATargetThatIsGone) {
    const auto prey = ally({0, 0, 12});
    const auto chase = chaser("minDistance: 2, maxDistance: 5");
    chase->setTarget(prey);
    // One second at speed 4 closes the gap from 12 to 8, still beyond the maximum of 5. Two more
    // seconds are ample for the rest, and the walker stops just inside 5.
    runSeconds(1);
    EXPECT_NEAR(gapTo(prey), 8, 0.01f);
    EXPECT_FALSE(chase->hasReachedTarget());
    runSeconds(2);
    EXPECT_NEAR(gapTo(prey), 4.93f, 0.08f);
    EXPECT_TRUE(chase->hasReachedTarget());

    // Puts the prey 1.5 away, inside the minimum of 2, so the walker has to back off until it is
    // just beyond 2.
    prey->setPosition(walker->position() + Vec3{1.5f, 0, 0});
    runSeconds(1);
    EXPECT_NEAR(gapTo(prey), 2.07f, 0.08f);

    prey->setActive(false);
    runFrames();
    EXPECT_FALSE(chase->hasTarget());
}

TEST_F(Chase, WithoutBoundsItWalksOnlyForItsShortestTime) {
    // With neither distance given, the shortest movement time alone keeps it going: 0.5 s at speed
    // 4 is 2 units of the 30.
    chaser("minMovementTime: 0.5")->setTarget(ally({0, 0, 30}));
    runSeconds(2);
    // It counts as not yet there from the frame in which it sets off.
    EXPECT_NEAR(walker->position().z, 2, 0.15f);
}

TEST_F(Chase, TurnsNoFasterThanItMayAndForgetsAPointThatItHasReached) {
    const auto chase = chaser("minDistance: 1");
    // The target lies 90 degrees to the side. At 60 degrees a second the walker has turned 30
    // after half a second.
    chase->maxAngleDelta = 60;
    chase->setTarget(Vec3{20, 0, 0});
    runSeconds(0.5f);
    EXPECT_NEAR(walker->eulerAngles().y, 30, 0.1f);
    ASSERT_TRUE(runUntil([&] { return !chase->hasTarget(); }));
    EXPECT_NEAR(distance(walker->position(), {20, 0, 0}), 0.93f, 0.08f);
}

TEST_F(Chase, StepsRoundItsOwnKindAndFightsAFoeInItsWay) {
    const auto prey = ally({0, 0, 12});
    // Stands right in the way to the prey, so the first direction is already turned 40 degrees
    // from straight ahead.
    enemy({0, 0, 1.9f});
    const auto chase = chaser("maxDistance: 1.5");
    chase->setTarget(prey);
    runFrames();
    EXPECT_NEAR(signedAngle(Vec3::forward(), chase->getDirectionVector(), Vec3::up()), -40, 0.1f);
    ASSERT_TRUE(runUntil([&] { return chase->hasReachedTarget(); }, 5));

    // The blocker is of the prey's side and stands 4 along a way of 10. It should become the
    // attack target instead of being walked round.
    const auto blocker = ally(walker->position() + Vec3{4, 0, 0});
    chase->setTarget(walker->position() + Vec3{10, 0, 0});
    runSeconds(2);
    EXPECT_EQ(walker->find<AttackHandler>()->getTarget(), blocker);
}

TEST_F(Chase, FeelsItsWayRoundAWallWhenThereIsNoPath) {
    // No pathfinder is spawned here. The straight way would take about 2 s, so the limit of 6 s
    // leaves time for a detour.
    wall({0, 0, 4}, 3);
    const auto chase = chaser("maxDistance: 1.5");
    chase->setTarget(ally({0, 0, 10}));
    EXPECT_TRUE(runUntil([&] { return chase->hasReachedTarget(); }, 6));
}

TEST_F(Chase, FollowsAPathOutOfADeadEnd) {
    ground();
    wall({12, 0, 14}, 10);
    for (const float side : {7.0f, 17.0f}) wall({side, 0, 10}, 8)->setEulerAngles({0, 90, 0});
    // Initialised once the ground and walls stand. The three walls shut off the prey's side and
    // both flanks, so the walker must first move away from its target.
    spawn("Pathfinder: {nodeSize: 2, pieceSize: 6}")->find<Pathfinder>()->init();
    const auto chase = chaser("maxDistance: 1.5", {12, 0, 10});
    chase->setTarget(ally({12, 0, 20}));
    EXPECT_TRUE(runUntil([&] { return chase->hasReachedTarget(); }, 15));
}

TEST_F(Chase, GoesRoundItsTargetUntilItCanSeeIt) {
    const auto prey = ally({0, 0, 8});
    wall({0, 0, 4}, 1.5f);
    const auto chase = chaser("minDistance: 0.5, maxDistance: 10, requireLineOfSight: true");
    chase->setTarget(prey);
    runFrames();
    // 22 degrees round a circle of 8.
    EXPECT_NEAR(distance(chase->getTargetPosition(), {-2.997f, 0, 0.583f}), 0, 0.01f);
    runSeconds(3);
    EXPECT_LT(walker->position().x, -1.5f);
    EXPECT_TRUE(chase->hasReachedTarget());
}

TEST_F(Chase, AGuardGivesUpAFarTargetAndStopsNearItsPost) {
    const auto prey = ally({0, 0, 35});
    const auto chase = chaser("maxDistance: 1, minDistance: 0.5", {0, 0, 10});
    // The post is the origin. The walker starts 10 away from it, heads back and stops just inside
    // 5, with both the chase and the attack target cleared.
    chase->setDefendPosition({});
    chase->setTarget(prey);
    walker->find<AttackHandler>()->setTarget(prey);
    runSeconds(4);
    EXPECT_NEAR(walker->position().length(), 4.93f, 0.08f);
    EXPECT_FALSE(chase->hasTarget());
    EXPECT_FALSE(walker->find<AttackHandler>()->getTarget());
}

TEST_F(Chase, AWandererMovesAboutButStaysNearItsStart) {
    const auto wanderer = spawn("{from: Prefabs/Combat/Wanderer, at: [10, 0, 0]}");
    float farthest = 0;
    // Measured after every frame, since the final position alone would miss a longer excursion in
    // between.
    for (int frame = 0; frame < 900; ++frame) {
        runFrames();
        farthest = std::max(farthest, distance(wanderer->position(), {10, 0, 0}));
    }
    EXPECT_GT(farthest, 1);
    EXPECT_LT(farthest, 5);
}

}  // namespace
}  // namespace corvane
