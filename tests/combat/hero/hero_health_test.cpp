/*
 * Runs the real hero through damage, death, revival and outfitting, and reads the outcome from his
 * health, body and profile records. A test first changes skills or remote settings, then calls
 * `enter`, which loads the arena and lets him start with them; a skill granted later would miss
 * that start. Damage goes in through `hit`, and simulated time is advanced by hand, so timers are
 * checked just before and just after they run out. Both fixture names are aliases of `HeroTest`,
 * used to group the results.
 */
#include "combat/attack/overheat_handler.h"
#include "combat/hero/deco_handler.h"
#include "combat/hero/player_levelup_handler.h"
#include "combat/status/status_effect_handler.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "hero_test.h"
#include "state/console_command_manager.h"

namespace corvane {
namespace {

using HeroHealth = HeroTest;
using HeroBody = HeroTest;

// 205 health with a base bonus of 0.1 makes 225.5, which is cut to 225 and not rounded up. The
// fatal damage is twice that whole number, 450.
TEST_F(HeroHealth, ComesFromTheClassAndTheBaseBonusCutToAWholeNumber) {
    grant(skills().PlayerClassSkillStandard, {205});
    hub().playerHPBoost = 0.1f;
    enter();
    EXPECT_EQ(health().getMaxHealth(), 225);
    EXPECT_EQ(health().fatalDamage, 450);
}

// The first value is the shield's size, the second the percentage it regains at a time. The hit of
// 10 leaves 10 of 20; the hit of 30 spends those and passes 20 on to his health. After 1.5 seconds
// two quarters are back.
TEST_F(HeroHealth, TheShieldTakesHitsFirstAndGrowsBack) {
    grant(skills().PassiveDamageAbsorbtion, {20, 25});
    enter();
    hit(hero(), 10);
    EXPECT_FALSE(health().hasTakenDamage());
    EXPECT_FLOAT_EQ(health().shieldFill->fillAmount(), 0.5f);

    hit(hero(), 30);
    EXPECT_EQ(health().getHealth(), health().getMaxHealth() - 20);
    runSeconds(1.5f);
    EXPECT_FLOAT_EQ(health().shieldFill->fillAmount(), 0.5f) << "a quarter at once, and one more after a second";
}

TEST_F(HeroHealth, AnyHitEndsTheFlashOfALaterOne200MsAfterIt) {
    enter();
    const auto isFlashing = [&] { return hero().find<Animator>()->getBool("Hit"); };
    hit(hero(), 10);
    runSeconds(0.1f);
    hit(hero(), 0);
    runSeconds(0.15f);
    hit(hero(), 10);
    EXPECT_TRUE(isFlashing());
    runSeconds(0.1f);
    EXPECT_FALSE(isFlashing()) << "the hit of nothing ends it";
}

// A quarter of the blow of 40 goes back, which takes the attacker from 100 to 90. The shield of
// 500 outlasts both blows, so the return is reckoned from the blow itself and not from health
// lost.
TEST_F(HeroHealth, OnlyMeleeBlowsAreReturnedEvenFromBehindTheShield) {
    grant(skills().PassiveMeleeDamageReturn, {25});
    grant(skills().PassiveDamageAbsorbtion, {500});
    enter();
    for (const bool isMelee : {true, false}) {
        const Ref<SceneObject> attacker = enemy({30, 0, 0}, "ShootingHandler: {enabled: false}");
        WeaponSpecs row;
        row.isMeleeAttack = isMelee;
        attacker->find<AttackHandler>()->equipWeapon(&row);
        hit(hero(), 40, attacker);
        EXPECT_EQ(attacker->find<HealthHandler>()->getHealth(), isMelee ? 90 : 100);
    }
}

// The shot at one second restarts the wait. Counted from the hit alone, healing would begin at
// three seconds and show in the check at four. The first portion is 2 per cent of 200, hence 104.
TEST_F(HeroHealth, RegenerationWaitsForThreeSecondsWithoutAShot) {
    grant(skills().PlayerClassSkillStandard, {200});
    grant(skills().PassiveHealthRegeneration, {2});
    enter();
    hit(hero(), 100);
    runSeconds(1);
    gun().forceFire();
    runSeconds(3);
    EXPECT_EQ(health().getHealth(), 100);
    runSeconds(0.5f);
    EXPECT_EQ(health().getHealth(), 104);
}

// The two visible values fit 0.5 minus the share of health left: 0.25 gives 0.25, and 0.1 gives
// 0.4. A forced intensity shows even at full health.
TEST_F(HeroHealth, TheOverlayDeepensBelowThirtyPerCentUnlessForced) {
    enter();
    const Ref<Image> overlay = level().lowHPVignetteEffect->find<Image>();
    // A frame has to pass before the overlay follows the new health. A switched-off overlay counts
    // as 0, whatever alpha it still holds.
    const auto alphaAt = [&](float share) {
        health().setHealth(share * static_cast<float>(health().getMaxHealth()));
        runFrames();
        return overlay->object().isActive() ? overlay->alpha() : 0;
    };
    EXPECT_FLOAT_EQ(alphaAt(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(alphaAt(0.1f), 0.4f);
    EXPECT_EQ(alphaAt(0.31f), 0);
    health().setHitEffectIntensity(0.7f);
    EXPECT_FLOAT_EQ(alphaAt(1), 0.7f);
}

TEST_F(HeroHealth, OnlyTheHeroWritesTheMissionsRecords) {
    enter();
    const auto struggle = [&](SceneObject& character) {
        hit(character, static_cast<float>(health().getMaxHealth()) / 2);
        character.find<AttackHandler>()->forceFire();
        runSeconds(0.2f);
        character.find<OverheatHandler>()->setOverheat(true);
        runFrames(2);
    };
    // The bot goes first, while the records still hold their untouched values; after the hero's
    // turn they could no longer show that the bot left them alone.
    struggle(*bot());
    EXPECT_EQ(hub().getLowestHealthPercentage(), 1);
    EXPECT_TRUE(hub().isWithoutShootingFromGun());
    EXPECT_TRUE(hub().isWithoutOverheat());

    struggle(hero());
    EXPECT_FLOAT_EQ(hub().getLowestHealthPercentage(), 0.5f);
    EXPECT_FALSE(hub().isWithoutShootingFromGun());
    EXPECT_FALSE(hub().isWithoutOverheat());
}

// The mate must exist before the skills are handed out. The hit of 30 equals the first value
// granted, so he loses nothing, while the same hit wounds the hero who owns the skill.
TEST_F(HeroHealth, TeamSkillsGoToTheOthersOnly) {
    grant(skills().PassiveGuardian, {30, 5});
    enter();
    const Ref<SceneObject> mate = bot();
    controller().GiveSkillsToOtherTeammates();
    hit(*mate, 30);
    hit(hero(), 30);
    EXPECT_FALSE(mate->find<HealthHandler>()->hasTakenDamage());
    EXPECT_TRUE(health().hasTakenDamage());
}

TEST_F(HeroBody, FallsAlongTheLastBlowDropsTheGunAndStandsAgainAfterARevive) {
    enter();
    controller().setShowingEndResults(false);
    // Both references are taken while he stands, so they can be followed through the fall and the
    // revive.
    const Ref<SceneObject> head = health().bodyPosition->object();
    const Ref<SceneObject> looseGun = hero().findChild("LooseGun");
    hit(hero(), health().fatalDamage, {}, {900, 0, 0});
    runSeconds(3);
    EXPECT_TRUE(controller().isPlayerDisabled());
    EXPECT_LT(head->position().y, 0.7f);
    EXPECT_GT(head->position().x, 1);
    EXPECT_FALSE(controller().heldGun->isActive());
    EXPECT_TRUE(looseGun->findInChildren<MeshRenderer>());
    EXPECT_LT(looseGun->position().y, 0.5f);

    controller().respawnPlayer({5, 0, 5});
    // The revive is not immediate: at 0.9 seconds the body is still hidden and the controls are
    // off, and by 1.2 seconds he stands at the new place with full health and the gun back in
    // hand.
    runSeconds(0.9f);
    EXPECT_FALSE(head->isActive());
    EXPECT_FALSE(mover().isEnabled());
    runSeconds(0.3f);
    EXPECT_TRUE(mover().isEnabled());
    EXPECT_FALSE(health().hasTakenDamage());
    EXPECT_LT(distance(head->position(), Vec3{5, 1.48f, 5}), 0.1f);
    EXPECT_TRUE(controller().heldGun->isActive());
    EXPECT_FALSE(looseGun->isActive());
}

TEST_F(HeroBody, TheFireThatKillsHimDoesNotBurnOnAfterHisRevive) {
    enter();
    controller().setShowingEndResults(false);
    StatusEffectHandler& status = *hero().find<StatusEffectHandler>();
    status.applyStatusEffect(StatusEffectIds::STATUS_BURNING, 60, health().fatalDamage, {});
    runSeconds(1);
    ASSERT_TRUE(health().isDead());
    EXPECT_FALSE(hero().findChild("Burning(Clone)")->isActive());

    // The revive itself takes about a second, so two seconds leave time for a surviving burn to
    // hurt him again.
    controller().respawnPlayer(Vec3::zero());
    runSeconds(2);
    EXPECT_FALSE(health().hasTakenDamage());
}

TEST_F(HeroBody, EachClassHasItsOwnModelWithTheGunInHand) {
    enter();
    PlayerLevelupHandler& builder = *hero().find<PlayerLevelupHandler>();
    using enum EPlayerClassType;
    // The order matters: the unassigned class comes right after the heavy one, whose model it
    // shares, so only in that round does the mesh stay the same.
    for (const auto& [type, name] : {std::pair{PLAYER_CLASS_LIGHT, "Lightprefab"},
                                     {PLAYER_CLASS_HEAVY, "Heavyprefab"},
                                     {PLAYER_CLASS_UNASSIGNED, "Heavyprefab"}}) {
        const AssetRef<Mesh> before = builder.getMesh()->sharedMesh();
        builder.SpawnCorvaneModel(type);
        runSeconds(0.2f);
        EXPECT_EQ(builder.getCorvaneModel()->name(), name);
        EXPECT_EQ(builder.getMesh()->sharedMesh() == before, type == PLAYER_CLASS_UNASSIGNED);
        EXPECT_TRUE(controller().heldGun->isInside(*builder.getCorvaneModel()));
        EXPECT_GT(dot(gun().bulletSpawn->forward(), hero().forward()), 0.99f);
    }
    // Colour 17 shifts the texture by one sixteenth along its second axis and not at all along the
    // first.
    controller().setPlayerColor(17);
    EXPECT_EQ(builder.getMesh()->sharedMaterial()->textureOffset, (Vec2{0, 0.0625f}));
}

TEST_F(HeroBody, AGunWithAWrongPathIsReplacedByTheRifle) {
    // The path must be spoilt before `enter`, since the gun is built as the hero starts. One error
    // is reported, and he still gets a usable gun.
    hub().getActiveWeapon()->weaponPrefabPath = "Models/Nowhere";
    enter();
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_EQ(controller().heldGun->name(), "AssaultRifleHandler(Clone)");
}

TEST_F(HeroBody, DarkensUnderARoofAndBrightensInTheOpen) {
    enter();
    const Ref<MeshRenderer> body = hero().find<PlayerLevelupHandler>()->getMesh();
    // The slab spans heights 4.5 to 5.5 and reaches ten units to each side of the hero at the
    // origin. The tint needs time to settle, so a second passes before each reading.
    const Ref<SceneObject> roof = spawn("{at: [0, 5, 0], BoxCollider: {size: [20, 1, 20]}}");
    runSeconds(1);
    EXPECT_NEAR(body->tint().r, 0.66f, 0.01f);
    destroy(roof);
    runSeconds(1);
    EXPECT_NEAR(body->tint().r, 1, 0.01f);
}

// The remote setting dresses him at the start, and the console command then swaps the hat instead
// of adding a second one. In death the hat loses its parent and ends near the ground. An unknown
// number yields one error.
TEST_F(HeroBody, WearsTheSeasonsHatUntilItFallsOffInDeath) {
    relaunch(R"({"Player": {"Decoration": "2"}})");
    enter();
    ASSERT_TRUE(SceneObject::findByName("WinterCap(Clone)"));
    ConsoleCommandManager::CallConsoleCommand("deco 1");
    runFrames();
    EXPECT_FALSE(SceneObject::findByName("WinterCap(Clone)"));

    const Ref<SceneObject> hat = SceneObject::findByName("WitchHat(Clone)");
    controller().setShowingEndResults(false);
    hit(hero(), health().fatalDamage);
    runSeconds(3);
    EXPECT_FALSE(hat->parent());
    EXPECT_NEAR(hat->position().y, 0.2f, 0.3f);

    ConsoleCommandManager::CallConsoleCommand("deco 7");
    EXPECT_EQ(takeErrors().size(), 1u);
}

// The hat falls with the level's hero of the first dressing, even one with nothing to wear, and not with the level's
// hero of a later one.
TEST_F(HeroBody, AHatPutOnLaterFallsWithTheHeroOfTheMissionsStart) {
    enter();
    ASSERT_FALSE(SceneObject::findByName("WitchHat(Clone)"));
    const Ref<SceneObject> theHero = level().player;
    const Ref<SceneObject> standIn = enemy({10, 0, 0});
    // Another character is the level's hero only while the two commands run, so the later
    // dressings happen under him. The real hero is put back before anyone is hit.
    level().player = standIn;
    ConsoleCommandManager::CallConsoleCommand("deco 1");
    ConsoleCommandManager::CallConsoleCommand("deco 2");
    level().player = theHero;
    const Ref<SceneObject> cap = SceneObject::findByName("WinterCap(Clone)");
    ASSERT_TRUE(cap);

    // 1000 is far beyond this character's 100 health. His death must leave the cap attached, and
    // only the real hero's death then frees it.
    hit(*standIn, 1000);
    runFrames(2);
    EXPECT_TRUE(cap->parent());
    controller().setShowingEndResults(false);
    hit(hero(), health().fatalDamage);
    runFrames(2);
    EXPECT_FALSE(cap->parent());
}

}  // namespace
}  // namespace corvane
