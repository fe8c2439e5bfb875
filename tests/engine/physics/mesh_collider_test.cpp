/*
 * Checks that a MeshCollider with no mesh of its own takes the shape its MeshRenderer draws, with
 * the object's scale, for both queries and resting bodies. The slab is shared by both tests and
 * spans -5 to 5 in x and z and -1 to 1 in y.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

/// The drawn cube as a slab of 10 x 2 x 10 with its top at height 1.
class MeshColliderTest : public EngineTest {
protected:
    MeshColliderTest() {
        slab->setLocalScale({10, 2, 10});
        slab->add<MeshRenderer>()->setMesh(Mesh::cube());
        slab->add<MeshCollider>();
    }

    Ref<SceneObject> slab = SceneObject::create("Slab");
};

TEST_F(MeshColliderTest, CastsMeetItsScaledOutsideOnly) {
    const Ray down{{1, 9, 2}, Vec3::down()};
    EXPECT_NEAR(Physics::raycast(down)->distance, 8, 1e-3f);
    EXPECT_NEAR(Physics::raycast(down)->normal.y, 1, 1e-3f);
    // The sphere stops its radius short: 9 - 1 - 2 = 6. The box has half extents of 1 and meets
    // the side at -5 after 4 - 1 = 3.
    EXPECT_NEAR(Physics::sphereCast(down, 2)->distance, 6, 1e-3f);
    EXPECT_NEAR(Physics::boxCast({{-9, 0, 0}, Vec3::right()}, Vec3::one())->distance, 3, 1e-3f);
    // This ray starts inside the slab, where faces seen from behind don't count.
    EXPECT_FALSE(Physics::raycast({{}, Vec3::down()}));
    EXPECT_EQ(Physics::overlapSphere({0, 1.5f, 0}, 0.6f).size(), 1u);
    EXPECT_EQ(Physics::overlapSphere({0, 1.5f, 0}, 0.4f).size(), 0u);
}

TEST_F(MeshColliderTest, BodiesRestOnItUntilItLosesItsMesh) {
    const std::array things{spawn("{name: Box, at: [2, 3, 0], components: {BoxCollider: {}, RigidBody: {}}}"),
                            spawn("{name: Ball, at: [-2, 3, 0], components: {SphereCollider: {}, RigidBody: {}}}")};
    runSeconds(3);
    for (const auto& thing : things) {
        EXPECT_NEAR(thing->position().y, 1.5f, 0.01f);
        EXPECT_TRUE(thing->find<RigidBody>()->isAsleep());
    }
    // The renderer still has its cube, but the collider must not fall back to it, and the sleepers
    // must wake.
    slab->find<MeshCollider>()->setMesh(nullptr);
    runSeconds(1);
    for (const auto& thing : things) EXPECT_LT(thing->position().y, -2);
}

}  // namespace
}  // namespace corvane
