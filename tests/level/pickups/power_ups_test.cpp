/*
 * The hero, a drone and a bot pick up power-ups in a loaded mission, and the tests check who
 * receives the effect, how effects stack and when they end. Most go through pickUp(), which places
 * an item on the hero and waits until it switches itself off. Items for the drone or bot are
 * instead placed beside it and attracted to its collider by hand. A collected item is deactivated
 * rather than destroyed, so a test can keep its reference and watch it return.
 */
#include "level/pickups/power_ups.h"
#include "combat/attack/attack_handler.h"
#include "combat/controls/tap_to_move.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "skills/classes/player_skills_data.h"
#include "skills/gear/player_spawned.h"
#include "skills/gear/skill_config.h"
#include "skills/gear/skill_slot.h"
#include "support/mission_test.h"

namespace corvane {
namespace {

class PowerUps : public MissionTest {
protected:
    PowerUps() {
        // The tutorial gives the gear that a cooldown reset is for.
        hub().completeTutorialWithoutUltraBossAnimation();
        loadMission(0, "{Objectives: [{MainTemplate: Prefabs/Objectives/ObjectiveCaptureArea}]}");
        land();
    }

    // The two extra frames let the effect settle before the caller checks it. The wait also spends
    // game time, so two pickups in a row start their effects at different moments.
    Ref<SceneObject> pickUp(const std::string& kind) {
        const Ref<SceneObject> item =
            instantiate(loadTemplate("Prefabs/PowerUps/" + kind), heroHealth().object().position());
        EXPECT_TRUE(runUntil([&] { return !item->isActive(); }, 3));
        runFrames(2);
        return item;
    }
};

// The heal is worth 33 here, as the drone test shows, so 90 stops at the maximum of 100 instead of
// reaching 123.
TEST_F(PowerUps, HealUpToTheMaximumComeBackAndNeverRaiseTheDead) {
    HealthHandler& health = heroHealth();
    health.setMaxHealth(100);
    health.setHealth(90);
    const Ref<SceneObject> item = pickUp("Health");
    EXPECT_EQ(health.getHealth(), 100);
    runSeconds(14.5f);
    EXPECT_FALSE(item->isActive());

    // Switching the item back on by hand avoids waiting for its return. The hero is attracted
    // while alive and dies before the next frame, so the item is used up but his health stays at
    // 0.
    item->setPosition(health.object().position());
    item->setActive(true);
    item->find<ItemHealth>()->SetAttractedCollider(health.find<Collider>());
    health.setHealth(0);
    runFrames(2);
    EXPECT_FALSE(item->isActive());
    EXPECT_EQ(health.getHealth(), 0);
}

TEST_F(PowerUps, WhatADronePicksUpGoesToItsOwner) {
    HealthHandler& health = heroHealth();
    health.setMaxHealth(100);
    health.setHealth(50);
    // Eight units of distance keep the hero from taking the item himself, so the health he gains
    // must have come through the drone.
    const Ref<SceneObject> drone =
        instantiate(loadTemplate("Prefabs/Gear/AssistantDrone"), hero().position() + Vec3{8, 0, 0});
    drone->find<PlayerSpawned>()->setOwner(hero());
    runFrames();
    const Ref<SceneObject> item = instantiate(loadTemplate("Prefabs/PowerUps/Health"), drone->position());
    item->find<ItemHealth>()->SetAttractedCollider(drone->find<Collider>());
    EXPECT_TRUE(runUntil([&] { return !item->isActive(); }, 3));
    EXPECT_FLOAT_EQ(health.getHealth(), 83);
}

// Each damage item triples the modifier, so two give nine times the usual. After 13.2 seconds the
// first has ended and the second has not; this works because the second was picked up later, so a
// change to the durations or to pickUp() can move that window.
TEST_F(PowerUps, StackAndWearOffOneByOne) {
    const AttackHandler& gun = *heroHealth().find<AttackHandler>();
    const TapToMove& legs = *heroHealth().find<TapToMove>();
    const float usual = gun.dmgModifier;
    const Ref<SceneObject> first = pickUp("Damage");
    pickUp("Damage");
    pickUp("Speed");
    EXPECT_FLOAT_EQ(gun.dmgModifier, 9 * usual);
    EXPECT_FLOAT_EQ(legs.getMovementSpeedModifier(), 1.33f);
    runSeconds(13.2f);
    EXPECT_FLOAT_EQ(gun.dmgModifier, 3 * usual);
    runSeconds(2);
    EXPECT_FLOAT_EQ(gun.dmgModifier, usual);
    EXPECT_FLOAT_EQ(legs.getMovementSpeedModifier(), 1);
    EXPECT_TRUE(runUntil([&] { return first->isActive(); }, 14));
}

TEST_F(PowerUps, ACooldownResetReadiesEveryPieceOfGearAtOnce) {
    const std::vector<Ref<SkillSlot>>& slots = level().getSlots();
    // An empty list would satisfy both all_of and none_of, so the test insists on slots first.
    ASSERT_GE(slots.size(), 2);
    runSeconds(1);
    for (const Ref<SkillSlot>& slot : slots) slot->activated();
    runFrames(2);
    ASSERT_TRUE(std::ranges::all_of(slots, &SkillSlot::isInCooldown));
    pickUp("CooldownReset");
    EXPECT_TRUE(std::ranges::none_of(slots, &SkillSlot::isInCooldown));
    // The reset also has to clear away what the gear had put into the level.
    for (const Ref<SkillSlot>& slot : slots) EXPECT_EQ(slot->getInstanceCount(), 0) << slot->object().name();
}

// The bot's slot uses the same skill as the hero's first slot, so only ownership can explain why
// one becomes ready and the other stays in cooldown.
TEST_F(PowerUps, ABotsCooldownResetReadiesOnlyItsOwnGear) {
    const Ref<SceneObject> bot = spawn("{name: Bot, CapsuleCollider: {radius: 0.5, height: 2}, PlayerSkillsData: {}}");
    bot->setPosition(hero().position() + Vec3{8, 0, 0});
    bot->find<PlayerSkillsData>()->ghostPlayerID = 0;
    SkillSlot& own = *SceneObject::create("Slot", bot)->add<SkillSlot>();
    own.init(SkillConfig::getSpecs(level().getSlots().front()->id), bot);
    runSeconds(1);
    own.activated();
    level().getSlots().front()->activated();
    runFrames(2);
    ASSERT_TRUE(own.isInCooldown());

    const Ref<SceneObject> item = instantiate(loadTemplate("Prefabs/PowerUps/CooldownReset"), bot->position());
    item->find<ItemCooldownReset>()->SetAttractedCollider(bot->find<Collider>());
    EXPECT_TRUE(runUntil([&] { return !item->isActive(); }, 3));
    EXPECT_FALSE(own.isInCooldown());
    EXPECT_TRUE(level().getSlots().front()->isInCooldown());
}

}  // namespace

}  // namespace corvane
