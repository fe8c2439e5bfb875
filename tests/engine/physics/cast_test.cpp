/*
 * Checks rays, swept shapes and overlap queries against box, sphere and capsule colliders.
 * Expected distances are worked out from the shapes' sizes, and the last test compares the query
 * with a plain search through all colliders. Changes to objects must count in the very next query,
 * without a frame in between.
 */
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

using CastTest = EngineTest;

// The direction is 7 long, so a distance counted in direction lengths instead of world units would
// come out wrong.
constexpr Ray kAlongX{{0, 0, 0}, {7, 0, 0}};

TEST_F(CastTest, EachCastMeetsEachShapeAtItsSurface) {
    // Each has its nearest point at x = 9.
    for (const char* shape :
         {"scale: [2, 1, 1], components: {BoxCollider: {}}", "scale: [1, 2, 1], components: {SphereCollider: {}}",
          "components: {CapsuleCollider: {radius: 1, height: 5}}",
          "turn: [0, 90, 0], components: {CapsuleCollider: {axis: z, height: 4, center: [0, 0, 1]}}"}) {
        SCOPED_TRACE(shape);
        // The sphere's radius 0.5 grows with the largest scale, 2, to reach 10 - 1 = 9. The turned
        // capsule has its centre at x = 11 and half its height is 2, so it starts at 9 as well.
        const auto target = spawn(std::string("{name: Target, at: [10, 0, 0], ") + shape + "}");
        // The distance is how far the cast shape's centre travels: 9 - 2 = 7 for the sphere and 9
        // - 3 = 6 for the box, whose size is given as half extents. The hit point stays at x = 9.
        const std::pair<std::optional<CastHit>, float> casts[] = {{Physics::raycast(kAlongX), 9},
                                                                  {Physics::sphereCast(kAlongX, 2), 7},
                                                                  {Physics::boxCast(kAlongX, {3, 1, 1}), 6}};
        for (const auto& [hit, expected] : casts) {
            ASSERT_TRUE(hit);
            EXPECT_EQ(&hit->object(), target.get());
            EXPECT_NEAR(hit->distance, expected, 1e-3f);
            EXPECT_NEAR(hit->point.x, 9, 1e-3f);
            EXPECT_NEAR(hit->normal.x, -1, 1e-3f);
        }
        EXPECT_FALSE(Physics::raycast(kAlongX, 8.99f));
        // The path runs 1.6 to the side, and the widest shapes reach 1 while the cast sphere adds
        // 0.5, so it passes by 0.1.
        EXPECT_FALSE(Physics::sphereCast({{0, 0, 1.6f}, Vec3::right()}, 0.5f));
        destroyNow(target);
    }
}

TEST_F(CastTest, SkipsWhatItStartsInAndLayerTwoButHitsTriggers) {
    loadScene(R"(
- {name: Far, at: [9, 0, 0], layer: Enemy, components: {BoxCollider: {}}}
- {name: Around, components: {BoxCollider: {}}}
- {name: Hidden, at: [3, 0, 0], layer: 2, components: {BoxCollider: {}}}
- {name: Trigger, at: [6, 0, 0], components: {SphereCollider: {trigger: true}}})");
    const auto names = [](const std::vector<CastHit>& hits) {
        std::string all;
        for (const CastHit& hit : hits) all += hit.object().name() + " ";
        return all;
    };
    EXPECT_EQ(names(Physics::raycastAll(kAlongX)), "Trigger Far ");
    // Hidden's near face is at 2.5, inside the starting sphere of 2.6, so it is skipped although
    // the mask admits its layer.
    EXPECT_EQ(names(Physics::sphereCastAll(kAlongX, 2.6f, kInfinity, LayerMask::all())), "Trigger Far ");
    // Far begins at 8.5, beyond the limit of 7.
    EXPECT_EQ(names(Physics::raycastAll(kAlongX, 7, LayerMask::all())), "Hidden Trigger ");
    EXPECT_EQ(names(Physics::boxCastAll(kAlongX, Vec3::one(), 20, LayerMask::named({"Enemy"}))), "Far ");
    EXPECT_FALSE(Physics::raycast({{-5, 0, 0}, Vec3::zero()}));
    // Around ends at 0.5 and Trigger begins at 5.5, both 2.5 from the centre. Hidden contains the
    // centre but its layer is left out by default.
    EXPECT_EQ(Physics::overlapSphere({3, 0, 0}, 2.6f).size(), 2u);
    EXPECT_EQ(Physics::overlapSphere({3, 0, 0}, 2.4f).size(), 0u);
}

TEST_F(CastTest, SeesAMoveAScaleAndASwitchAtOnce) {
    const auto parent = spawn("{name: Parent, children: [{name: Box, at: [5, 0, 0], components: {BoxCollider: {}}}]}");
    const auto box = parent->findInChildren<BoxCollider>();
    EXPECT_EQ(Physics::raycast(kAlongX)->distance, 4.5f);
    parent->setPosition({10, 0, 0});
    EXPECT_EQ(Physics::raycast(kAlongX)->distance, 14.5f);
    parent->setLocalScale({2, 2, 2});
    box->setSize({3, 1, 1});
    // The box lies at 10 + 2 * 5 = 20, and its half width is 3 * 2 / 2 = 3, which puts the near
    // face at 17.
    EXPECT_EQ(box->bounds(), (Bounds{{20, 0, 0}, {3, 1, 1}}));
    EXPECT_EQ(Physics::raycast(kAlongX)->distance, 17);

    box->setEnabled(false);
    parent->setPosition({});
    EXPECT_FALSE(Physics::raycast(kAlongX));
    // Bounds still follow the object while the collider is disabled: 0 + 2 * 5 = 10.
    EXPECT_EQ(box->bounds().center, (Vec3{10, 0, 0}));
}

TEST_F(CastTest, FindsTheSameAsASearchOfAllAfterMuchShuffling) {
    std::vector<Ref<SphereCollider>> balls;
    for (int i = 0; i < 200; ++i) balls.push_back(spawnWith<SphereCollider>());
    for (int round = 0; round < 30; ++round) {
        for (int i = 0; i < 80; ++i) {
            Random::pick(balls)->object().setPosition(Random::insideUnitSphere() * 20);
            Random::pick(balls)->setEnabled(Random::chance(0.8f));
        }
        const Vec3 centre = Random::insideUnitSphere() * 10;
        const auto expected = std::ranges::count_if(balls, [&](const auto& ball) {
            // A ball of radius 0.5 touches the query sphere of radius 9 when their centres are at
            // most 9.5 apart.
            return ball->isEnabled() && distance(ball->object().position(), centre) <= 9.5f;
        });
        ASSERT_EQ(std::ssize(Physics::overlapSphere(centre, 9)), expected);
        runFrames();
    }
}

}  // namespace
}  // namespace corvane
