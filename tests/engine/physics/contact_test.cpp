/*
 * Checks which contact callbacks reach which components, in what order, as colliders meet, rest,
 * part, change layers or vanish. Witness turns the callbacks into a short story that a test
 * compares as text, so "+=-" is one complete contact. The tests move objects by hand or let bodies
 * fall, and run frames so that physics can report.
 */
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

/// Writes "+", "=" and "-" for enter, stay and exit; a run of stays is written once.
struct Witness : Component {
    void note(char sign) {
        // Enter, three stays and exit read "+=-", however many steps the contact lasted, while
        // stays still counts all three.
        if (sign != '=' || !story.ends_with('=')) story += sign;
        stays += sign == '=';
    }
    void onTriggerEnter(Collider& other) override {
        note('+');
        // Called after the note, so the hit is recorded even if the hook throws or switches the
        // object off.
        if (onHit) onHit(other);
    }
    void onTriggerStay(Collider&) override { note('='); }
    void onTriggerExit(Collider&) override { note('-'); }
    void onCollisionEnter(const Collision& collision) override {
        note('+');
        normal = collision.normal;
    }
    void onCollisionStay(const Collision&) override { note('='); }
    void onCollisionExit(const Collision&) override { note('-'); }

    std::function<void(Collider&)> onHit;
    std::string story;
    int stays = 0;
    Vec3 normal;
};

/// Hears only the start of a trigger contact, or only its stays.
struct EnterCounter : Component {
    void onTriggerEnter(Collider&) override { ++count; }
    int count = 0;
};
struct StayCounter : Component {
    void onTriggerStay(Collider&) override { ++count; }
    int count = 0;
};

class ContactTest : public EngineTest {
protected:
    Ref<Witness> watched(std::string_view yaml) { return spawn(yaml)->add<Witness>(); }
    Ref<Witness> bullet() {
        return watched("{name: Bullet, components: {SphereCollider: {trigger: true}, RigidBody: {kinematic: true}}}");
    }
};

TEST_F(ContactTest, ATriggerMovedByHandTellsBothSidesEvenADisabledComponent) {
    const auto wall = watched("{name: Wall, components: {BoxCollider: {}}}");
    const auto shot = watched("{name: Shot, at: [-3, 0, 0], components: {SphereCollider: {trigger: true}}}");
    wall->setEnabled(false);
    // The shot goes from -3 to 3 in steps of 0.4. It overlaps the wall while its centre is within
    // 1 of it, 0.5 for each shape, so there are frames before, during and after the contact.
    // Neither object has a RigidBody.
    for (int i = 0; i < 15; ++i) {
        runFrames();
        shot->object().moveBy({0.4f, 0, 0});
    }
    EXPECT_EQ(shot->story, "+=-");
    EXPECT_EQ(wall->story, "+=-");
}

TEST_F(ContactTest, EachComponentHearsTheStagesThatItHasHooksFor) {
    const Ref<SceneObject> wall = spawn("{name: Wall, components: {BoxCollider: {}}}");
    const auto enters = wall->add<EnterCounter>();
    const auto stays = wall->add<StayCounter>();
    const auto shot = watched("{name: Shot, at: [-3, 0, 0], components: {SphereCollider: {trigger: true}}}");
    for (int i = 0; i < 15; ++i) {
        runFrames();
        shot->object().moveBy({0.4f, 0, 0});
    }
    EXPECT_EQ(shot->story, "+=-");
    EXPECT_EQ(enters->count, 1);
    // Each stay that the shot hears must reach the wall too, although another component there has
    // no hook for it.
    EXPECT_EQ(stays->count, shot->stays);
}

TEST_F(ContactTest, ASleeperStaysInATriggerAtEveryStepUntilTheirLayersPart) {
    const auto lava = watched("{name: Lava, layer: 2, components: {BoxCollider: {trigger: true}}}");
    const auto hero =
        spawn("{name: Hero, layer: Player, components: {CapsuleCollider: {}, RigidBody: {gravity: false}}}");
    runSeconds(2);
    EXPECT_TRUE(hero->find<RigidBody>()->isAsleep());
    // One enter and 119 stays make 120 reports in two seconds, so falling asleep did not interrupt
    // them.
    EXPECT_EQ(lava->stays, 119);

    Physics::setLayersCollide(hero->layer(), 2, false);
    runFrames();
    EXPECT_EQ(lava->story, "+=-");
    // The layers are given in the opposite order from above, so the setting has to hold for the
    // pair whichever comes first.
    Physics::setLayersCollide(2, hero->layer(), true);
    runFrames();
    hero->setLayer(Layers::indexOf("Pickup"));
    runFrames();
    EXPECT_EQ(lava->story, "+=-+=-");
}

TEST_F(ContactTest, ABodyHearsOfCollisionsOfTheCollidersBelowIt) {
    const auto floor = watched("{name: Floor, at: [0, -0.5, 0], components: {BoxCollider: {size: [9, 1, 9]}}}");
    // The body and the Witness sit on the parent and the collider on the child. The box starts 0.5
    // above the floor's top at y = 0 and falls onto it.
    const auto crate = watched(
        "{name: Crate, at: [0, 1, 0], components: {RigidBody: {}}, children: [{name: Box, components: {BoxCollider: "
        "{}}}]}");
    runSeconds(2);
    crate->object().moveBy({0, 5, 0});
    runFrames();
    EXPECT_EQ(crate->story, "+=-");
    // Each side is given the normal that points towards itself, so the two are opposite.
    EXPECT_EQ(crate->normal, Vec3::up());
    EXPECT_EQ(floor->normal, Vec3::down());
}

TEST_F(ContactTest, APooledBulletHitsOneOfTwoTargetsPerFlight) {
    const auto first = watched("{name: First, components: {BoxCollider: {}}}");
    const auto second = watched("{name: Second, components: {BoxCollider: {}}}");
    const auto shot = bullet();
    // Switching off inside the first callback must cancel the contact with the other target, which
    // overlaps at the same moment.
    shot->onHit = [&](Collider&) { shot->object().setActive(false); };
    runFrames();
    shot->object().setActive(true);
    runFrames();
    // Two flights give two enters. Switching the bullet off adds no exit.
    EXPECT_EQ(shot->story, "++");
    // The stories are joined because either target may be the one that is hit.
    EXPECT_EQ(first->story + second->story, "++");
}

TEST_F(ContactTest, ACallbackMayDestroyEverythingSpawnMoreAndThrow) {
    std::vector<Ref<Witness>> shots;
    for (int i = 0; i < 5; ++i) shots.push_back(bullet());
    for (const auto& shot : shots) {
        shot->onHit = [&](Collider&) {
            // All five bullets overlap at the origin, so further contacts are waiting when the
            // first callback destroys them, its own object included.
            for (const auto& victim : shots) destroyNow(victim->object());
            bullet();
            // Finds just the new bullet, so both the destruction and the spawn count at once, even
            // in the middle of a callback.
            EXPECT_EQ(Physics::overlapSphere({}, 1).size(), 1u);
            throw std::runtime_error("Oops");
        };
    }
    runFrames(2);
    // A single error shows that the destroyed bullets' hooks did not run, and that the exception
    // was logged without ending the frame loop.
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("Oops")));
}

}  // namespace
}  // namespace corvane
