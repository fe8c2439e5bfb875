/*
 * Follows the pod from its drop to its departure: it lands, lets the hero out, and later takes him
 * in again once leaving is allowed and he has been sent to it. The fixture loads a mission in its
 * constructor, so a test begins with the pod still in the air and the hero inside, and calls land
 * when it needs him outside.
 */
#include "combat/movement/movement_handler.h"
#include "engine/physics/rigid_body.h"
#include "level/session/scripted_mission.h"

namespace corvane {
namespace {

class DropPod : public ScriptedMissionTest {
protected:
    DropPod() { loadMission(0, missionOf({"A"})); }

    static Vec3 site() { return pod().object().position().withY(0); }
    static float heroDistance() { return distance(hero().position().withY(0), site()); }
    Ref<SceneObject> addUnit(const std::string& side, Vec3 offset) {
        const Ref<SceneObject> unit =
            spawn("{RigidBody: {mass: 10, gravity: false}, HealthHandler: {healthBase: 1000, type: " + side + "}}");
        unit->setPosition(site() + offset);
        return unit;
    }
};

TEST_F(DropPod, LandsAndThenLetsTheHeroOut) {
    EXPECT_GT(pod().object().position().y, 19);
    runSeconds(1.5f);
    EXPECT_EQ(pod().object().position().y, 0);
    EXPECT_FALSE(hero().isActive());
    // The mission counts as started when the hero steps out, not when the pod touches the ground.
    EXPECT_TRUE(analytics("mission_start").empty());

    runSeconds(1);
    EXPECT_TRUE(hero().isActive());
    EXPECT_LT(heroDistance(), 0.01f);
    EXPECT_FALSE(pod().isLeaving());
    EXPECT_EQ(analytics("mission_start").at(0).at("playerClass").asText(), "PLAYER_CLASS_STANDARD");
}

TEST_F(DropPod, TakesInAHeroWhoIsSentToIt) {
    hub().setControlsType(ControlsType::CONTROLS_TAP);
    land();
    hero().setPosition(site() + Vec3{1.7f, 0, 0});
    EXPECT_FALSE(pod().touched());
    pod().setAllowLeaving(true);
    runSeconds(1);
    // Permission to leave does not draw the hero in. He stays at 1.7 units until the pod is
    // touched.
    EXPECT_NEAR(heroDistance(), 1.7f, 0.01f);

    EXPECT_TRUE(pod().touched());
    ASSERT_TRUE(runUntil([] { return pod().isLeaving(); }, 3));
    runSeconds(0.9f);
    EXPECT_FALSE(hero().isActive());
}

TEST_F(DropPod, LeavesADeadHeroBehindButNotAHiddenOne) {
    land();
    heroHealth().setHealth(0);
    pod().setAllowLeaving(true);
    runSeconds(1);
    // A dead hero can still be revived, so the pod must wait. One who is merely switched off, as
    // in the second half, does not hold it back.
    EXPECT_FALSE(pod().isLeaving());

    loadMission(0, missionOf({"A"}));
    land();
    hero().setActive(false);
    pod().setAllowLeaving(true);
    runFrames();
    EXPECT_TRUE(pod().isLeaving());
}

TEST_F(DropPod, OpensOnlyForAReturnThatBeginsAfterItHasStarted) {
    // The return waits for nothing, so it begins as the mission starts, and before the pod does.
    loadMission(0,
                "{PlanetType: PLANET_DESERT, mapSize: [24, 24], Objectives: [{MainTemplate: "
                "Prefabs/Objectives/ObjectiveReachTarget}]}");
    ASSERT_TRUE(objective(0).Handler->IsActive());
    EXPECT_FALSE(pod().isLeavingAllowed());
}

TEST_F(DropPod, ThrowsBackNearbyEnemiesAsItLeaves) {
    land();
    const auto enemy = addUnit("TYPE_HOSTILE", {5, 0, 0});
    const auto ally = addUnit("TYPE_FRIENDLY", {-5, 0, 0});
    const auto farEnemy = addUnit("TYPE_HOSTILE", {0, 0, 12});
    pod().setAllowLeaving(true);
    runSeconds(0.9f);
    // The units have no gravity and start at rest, so speed can come only from the push. It
    // reaches the enemy 5 units away but not the one at 12, and spares the ally.
    EXPECT_GT(enemy->find<RigidBody>()->velocity().x, 5);
    EXPECT_EQ(ally->find<RigidBody>()->velocity(), Vec3());
    EXPECT_EQ(farEnemy->find<RigidBody>()->velocity(), Vec3());
}

}  // namespace
}  // namespace corvane
