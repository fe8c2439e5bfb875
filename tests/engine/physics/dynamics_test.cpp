/*
 * Steps rigid bodies through gravity, contacts, sleep and ragdolls and checks the state they end
 * in. Where a floor is needed buildYard lays it, body adds what moves, and the engine then runs by
 * frames or seconds. A frame lasts 1/30 s: 6 units per second and 0.2 units per frame both cover
 * 12 units in 60 frames. Bodies stay in the scene until they are destroyed or restartEngine runs,
 * so loops that spawn again clear up first.
 */
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

class DynamicsTest : public EngineTest {
protected:
    /// Tiles of two units with their tops at height 0, and a thin wall whose near face is at x = 5.
    void buildYard() {
        // Centres lie one tile size apart, so neighbours touch without a gap. The floor spans x
        // from -9 to 9 and z from -9 to 17.
        for (int x = -4; x <= 4; ++x) {
            for (int z = -4; z <= 8; ++z) {
                spawn("{name: Tile, components: {BoxCollider: {size: [2, 1, 2]}}}")
                    ->setPosition({x * 2.0f, -0.5f, z * 2.0f});
            }
        }
        spawn("{name: Wall, at: [5.1, 1, 0], components: {BoxCollider: {size: [0.2, 2, 60]}}}");
    }

    // The settings go inside the braces of RigidBody, while the collider is a whole entry of its
    // own that replaces the default sphere.
    Ref<RigidBody> body(Vec3 position, const std::string& settings,
                        const std::string& collider = "SphereCollider: {}") {
        const auto object = spawn("{name: Body, components: {RigidBody: {" + settings + "}, " + collider + "}}");
        object->setPosition(position);
        return object->find<RigidBody>();
    }

    const std::string kWalker = "freezePosition: y, freezeRotation: xyz";
};

TEST_F(DynamicsTest, GravityForcesAndImpulsesFollowTheMassAndTheFrozenAxes) {
    const auto ball = body({}, "mass: 2, freezePosition: z");
    ball->addImpulse({6, 0, 6});
    // The impulse gives 6 / 2 = 3 at once. The force accelerates by 120 / 2 = 60 for one step of
    // 1/60 s and adds 1, which makes 4.
    ball->addForce({120, 0, 0});
    runSeconds(1);
    EXPECT_NEAR(ball->velocity().x, 4, 1e-4f);
    EXPECT_NEAR(ball->velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(ball->object().position().x, 4, 1e-3f);
    EXPECT_EQ(ball->object().position().z, 0);

    ball->setKinematic(true);
    const Vec3 held = ball->object().position();
    ball->addImpulse({50, 0, 0});
    runSeconds(1);
    EXPECT_EQ(ball->object().position(), held);
    ball->setKinematic(false);
    runFrames();
    EXPECT_LT(ball->object().position().y, held.y);
}

TEST_F(DynamicsTest, AnExplosionFadesWithTheDistanceToTheSurface) {
    const auto near = body({0, 0, 1.5f}, "mass: 2");
    const auto far = body({5, 0, 0}, "");
    // The push fades with the gap to the surface. Near: 1.5 - 0.5 = 1 of 4 units, so 8 * (1 - 1/4)
    // = 6, and mass 2 makes it 3. Far: 4.5 is out of reach.
    for (const auto& each : {near, far}) each->addExplosionImpulse(8, {}, 4);
    EXPECT_EQ(near->velocity(), (Vec3{0, 0, 3}));
    EXPECT_EQ(far->velocity(), Vec3::zero());
}

TEST_F(DynamicsTest, ABallReboundsByItsBounceThenSleepsUntilItsFloorGoes) {
    buildYard();
    const auto ball = body({0, 4.5f, 0}, "", "SphereCollider: {bounce: 0.5}");
    // The first wait ends on the rebound, the second at its peak. Half the speed gives a quarter
    // of the 4 units fallen, so the ball rises 1 above its resting height of 0.5.
    ASSERT_TRUE(runUntil([&] { return ball->velocity().y > 0; }));
    ASSERT_TRUE(runUntil([&] { return ball->velocity().y <= 0; }));
    EXPECT_NEAR(ball->object().position().y, 1.5f, 0.12f);

    ASSERT_TRUE(runUntil([&] { return ball->isAsleep(); }, 4));
    EXPECT_NEAR(ball->object().position().y, 0.5f, 0.01f);
    // The ray starts inside the ball, yet must return the tile beneath. Losing that tile has to
    // wake the sleeper, or it would hang in the air.
    destroyNow(Physics::raycast({ball->object().position(), Vec3::down()})->object());
    runSeconds(1);
    EXPECT_LT(ball->object().position().y, -3);
}

TEST_F(DynamicsTest, WalkersCrossSeamsAndSlideAlongAWallAtFullSpeedAndExactHeight) {
    buildYard();
    // The box reaches 0.01 below the floor's top, so each seam has an edge it could catch on.
    for (const char* collider : {"CapsuleCollider: {center: [0, 1, 0]}", "BoxCollider: {center: [0, 0.49, 0]}"}) {
        for (const bool isPlacedByHand : {false, true}) {
            SCOPED_TRACE(std::string(collider) + (isPlacedByHand ? " by hand" : ""));
            const auto walker = body({0, 0, -5}, kWalker, collider);
            for (int frame = 0; frame < 60; ++frame) {
                if (isPlacedByHand) {
                    walker->moveTo(walker->object().position() + Vec3{0.2f, 0, 0.2f});
                } else {
                    walker->setVelocity({6, 0, 6});
                }
                runFrames();
                ASSERT_EQ(walker->object().position().y, 0);
            }
            EXPECT_NEAR(walker->object().position().x, 4.5f, 0.03f);
            EXPECT_NEAR(walker->object().position().z, 7, 0.02f);
            destroyNow(walker->object());
        }
    }
}

TEST_F(DynamicsTest, ASleeperMaySpinOnTheSpotButWakesWhenLiftedOrPutOnAnotherLayer) {
    buildYard();
    const auto coin = body({0, 2, 0}, "freezeRotation: xyz", "CapsuleCollider: {center: [0, 1, 0]}");
    const auto spinsAsleep = [&] {
        for (int frame = 0; frame < 60; ++frame) {
            coin->object().turnAbout(Vec3::up(), 6);
            runFrames();
        }
        return coin->isAsleep() && std::abs(coin->object().position().y) < 0.01f;
    };
    EXPECT_TRUE(spinsAsleep());
    // A coin that slept through the lift would stay at height 1 and fail the height check.
    coin->object().moveBy({0, 1, 0});
    EXPECT_TRUE(spinsAsleep());
    coin->object().setLayer(Layers::indexOf("ColliderPlayerOnly"));
    runSeconds(1);
    EXPECT_LT(coin->object().position().y, -3);
}

TEST_F(DynamicsTest, AFastBodyDoesNotJumpAThinWall) {
    buildYard();
    const auto walker = body({0, 0.5f, 0}, kWalker);
    // A step of 1/60 s covers 3.3 units, so the ball would be at 3.3 and then 6.7, past a wall 0.2
    // thick, if only the end points were tested.
    walker->setVelocity({200, 0, 0});
    runSeconds(0.5f);
    EXPECT_NEAR(walker->object().position().x, 4.5f, 0.03f);
}

TEST_F(DynamicsTest, ASleeperIsShovedByAWalkerAndByAKinematicBody) {
    for (const std::string& settings : {kWalker, std::string("kinematic: true")}) {
        const auto sleeper = body({2, 0, 0}, kWalker);
        const auto pusher = body({}, settings);
        // The body must be asleep before the push, so that it is the contact that wakes it.
        ASSERT_TRUE(runUntil([&] { return sleeper->isAsleep(); }));
        for (int frame = 0; frame < 40; ++frame) {
            pusher->moveTo(pusher->object().position() + Vec3{0.1f, 0, 0});
            runFrames();
        }
        EXPECT_NEAR(sleeper->object().position().x - pusher->object().position().x, 1, 0.03f);
        EXPECT_GT(sleeper->object().position().x, 3);
        restartEngine();
    }
}

TEST_F(DynamicsTest, AHeapFallsAsleepInTheSamePoseToTheBitInEveryRun) {
    const auto run = [&] {
        // Nothing here seeds Random, so the runs can only match if the restart also restarts its
        // sequence.
        restartEngine();
        buildYard();
        std::vector<Ref<RigidBody>> heap;
        for (int i = 0; i < 20; ++i) {
            heap.push_back(body(Random::insideUnitSphere() + Vec3{0, 2.0f + i, 0}, "angularDrag: 3, drag: 0.5",
                                i % 2 ? "BoxCollider: {}" : "CapsuleCollider: {radius: 0.3, height: 1}"));
        }
        runSeconds(12);
        std::vector<float> places;
        for (const auto& each : heap) {
            const Vec3 place = each->object().position();
            EXPECT_TRUE(each->isAsleep());
            EXPECT_GT(place.y, 0.25f);
            places.insert(places.end(), {place.x, place.y, place.z});
        }
        return places;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(DynamicsTest, ARagdollCollapsesInOnePieceOnlyWhileItsCollidersAreOn) {
    buildYard();
    const auto doll = spawn(R"(
name: Doll
components:
  Ragdoll:
    layer: Debris
    bones:
      - {name: Hips, size: [0.5, 0.6, 0.3], center: [0, 0.3, 0], mass: 4}
      - {name: Head, radius: 0.2, center: [0, 0.2, 0]}
      - {name: Leg, size: [0.2, 0.8, 0.2], center: [0, -0.4, 0]}
children:
  - {name: Hips, at: [0, 1, 0], children: [{name: Head, at: [0, 0.7, 0]}, {name: Leg, at: [0.2, 0, 0]}]})");
    const auto head = doll->findChild("Hips/Head");
    const auto parts = doll->findAllInChildren<Collider>();
    for (int life = 0; life < 2; ++life) {
        runSeconds(0.5f);
        EXPECT_EQ(head->position(), (Vec3{0, 1.7f, 0}));

        for (const auto& part : parts) {
            // The throw is set while the collider is still off and must carry over once it is on.
            // The second life checks that switching off brought back the exact standing pose.
            part->find<RigidBody>()->setVelocity({0, 2, 3});
            part->setEnabled(true);
        }
        runSeconds(5);
        EXPECT_NEAR(head->position().y, 0.2f, 0.15f);
        EXPECT_GT(head->position().z, 1);
        EXPECT_LT(distance(head->localPosition(), {0, 0.7f, 0}), 0.03f);
        for (const auto& part : parts) EXPECT_TRUE(part->body()->isAsleep());
        for (const auto& part : parts) part->setEnabled(false);
    }
}

}  // namespace
}  // namespace corvane
