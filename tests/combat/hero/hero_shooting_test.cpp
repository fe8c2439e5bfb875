/*
 * Checks the hero's gun from the reckoning of its values to its shots, heat and sounds. Tests set
 * up skills, the active weapon and the controls in the profile, then call `enter`; a change made
 * afterwards counts once `equipWeapon` is called again. With the auto-attack controls he fires by
 * himself at an enemy placed ahead, so those tests only let time run. Heat ties the rest together:
 * it stops the fire, may protect the hero, and changes which sound a shot makes.
 */
#include "combat/attack/overheat_handler.h"
#include "combat/hero/player_levelup_handler.h"
#include "devtools/console/console_manager.h"
#include "enemies/enemy_config.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "hero_test.h"
#include "live_events/live_event.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/sound_config.h"
#include "state/session_data.h"

namespace corvane {
namespace {

using HeroShooting = HeroTest;

// A sound can have several sources, and one that is playing is enough.
bool isHeard(SoundIds sound) {
    return std::ranges::any_of(SoundConfig::getSpecs(sound)->sources, [](auto source) { return source->isPlaying(); });
}

TEST_F(HeroShooting, EquipsUpgradesAndTheClassBonusButACheatWinsOverBoth) {
    // The values are damage, range and overheat time. The class bonus of 50 per cent raises all
    // three, while the weapon's multiplier of 2 touches damage alone: 20 * 2 * 1.5 = 60, 10 * 1.5
    // = 15 and 5 * 1.5 = 7.5.
    grant(skills().AssaultRifle, {20, 10, 5});
    skills().AssaultRifle->ImpactFromAnotherSkill = {skills().PlayerClassSkillStandard, 50};
    hub().getActiveWeapon()->damageMultiplier = 2;
    enter();
    EXPECT_FLOAT_EQ(gun().getDamage(), 60);
    EXPECT_FLOAT_EQ(gun().getRange(), 15);
    EXPECT_FLOAT_EQ(gun().getSpecs().overheatTime, 7.5f);

    // The bonus now hangs on a class he does not have, so 20 * 2 = 40 is left. The cheat value of
    // 7 then replaces the whole product and is not multiplied.
    skills().AssaultRifle->ImpactFromAnotherSkill.ImpactingSkill = skills().PlayerClassSkillHeavy;
    gun().equipWeapon(nullptr);
    EXPECT_FLOAT_EQ(gun().getDamage(), 40);

    ConsoleManager::Instance()->playerWeaponDamage = 7;
    gun().equipWeapon(nullptr);
    EXPECT_EQ(gun().getDamage(), 7);
}

// A negative factor would turn every shot into a heal.
TEST_F(HeroShooting, AVersusMatchScalesTheGunByItsRemoteFactorOrElseItsRows) {
    relaunch(R"({"Weapon_Tuned": {"DeathmatchDamageMultiplier": "1.5"},
                 "Weapon_Broken": {"DeathmatchDamageMultiplier": "-2"}})");
    grant(skills().AssaultRifle, {20});
    // The class bonus is removed so that the plain 20 is scaled by the match factor alone.
    skills().AssaultRifle->ImpactFromAnotherSkill = {};
    WeaponSpecs& row = *hub().getActiveWeapon();
    row.deathmatchDamageMultiplier = 0.5f;
    enter();
    // Sets the running event, then equips again, because the factor enters the damage at that
    // point. The row's 0.5 gives 10 and the remote 1.5 gives 30; outside a versus match the damage
    // stays 20. The remote -2 is refused with one error, and the row's 0.5 applies again.
    const auto damageIn = [](const char* eventType) {
        hub().sessionData().liveEvent = std::make_shared<LiveEvent>();
        hub().sessionData().liveEvent->eventType = eventType;
        gun().equipWeapon(nullptr);
        return gun().getDamage();
    };
    EXPECT_FLOAT_EQ(damageIn("VERSUS"), 10);
    row.name = "Tuned";
    EXPECT_FLOAT_EQ(damageIn("VERSUS"), 30);
    EXPECT_FLOAT_EQ(damageIn("HORDE"), 20);
    row.name = "Broken";
    EXPECT_FLOAT_EQ(damageIn("VERSUS"), 10);
    EXPECT_EQ(takeErrors().size(), 1u);
}

// Shots fly level from the muzzle, whose height differs from class to class, and the tesla bolt runs higher still.
TEST_F(HeroShooting, EveryGunOfEveryClassHitsTheShortestEnemyNearAndFar) {
    hub().setControlsType(ControlsType::CONTROLS_STICK_AUTO_ATTACK);
    enter();
    // The lowest collider top among all enemy kinds becomes the height of the target cube, so a
    // shot that hits it is low enough for each of them.
    float height = kInfinity;
    for (const EnemySpecs& kind : EnemyConfig::getSpecsList()) {
        const Ref<SceneObject> made = instantiate(loadTemplate(kind.resourcePath), Vec3::zero());
        height = std::min(height, made->find<Collider>()->bounds().max().y);
        destroyNow(made);
    }

    using enum EPlayerClassType;
    for (const EPlayerClassType classType : {PLAYER_CLASS_STANDARD, PLAYER_CLASS_LIGHT, PLAYER_CLASS_HEAVY}) {
        for (const WeaponSpecs& row : WeaponConfig::getSpecsList()) {
            if (!row.WeaponSkill) continue;
            hub().AddBoughtSkillId(row.WeaponSkill->Id);
            hub().setActiveWeapon(row.id);
            // The arena is loaded afresh for each gun, since the active weapon is taken up as the
            // hero starts.
            enter();
            hero().find<PlayerLevelupHandler>()->SpawnCorvaneModel(classType);
            // At the far gap the cube's centre is half a unit inside the range, so its far face
            // lies right at the limit.
            for (const float gap : {1.3f, 2.0f, gun().getRange() - 0.5f}) {
                const Ref<SceneObject> foe = enemy({0, 0, gap}, fmt::format("scale: [1, {}, 1]", height));
                runSeconds(1.5f);
                EXPECT_TRUE(foe->find<HealthHandler>()->hasTakenDamage())
                    << enumName(classType) << " with " << enumName(row.id) << " at " << gap;
                destroyNow(foe);
                // The pause and the cooling keep one round's shots and heat out of the next, which
                // might otherwise begin with an overheated gun.
                runSeconds(0.7f);
                gun()._overheatHandler->CoolEntirely();
            }
        }
    }
}

TEST_F(HeroShooting, AGunGivenOnceTheShooterHasStartedFiresToo) {
    hub().setControlsType(ControlsType::CONTROLS_STICK_AUTO_ATTACK);
    WeaponSpecs& shotgun = *WeaponConfig::getSpecs(WeaponIds::WEAPON_PLAYER_SHOTGUN);
    hub().AddBoughtSkillId(shotgun.WeaponSkill->Id);
    enter();
    // As a bot player's gun is given from its record, after the profile's gun.
    gun().setActiveWeapon(&shotgun);
    const Ref<SceneObject> foe = enemy({0, 0, 3});
    runSeconds(1.5f);
    EXPECT_TRUE(foe->find<HealthHandler>()->hasTakenDamage());
}

// A gun given before the start is equipped while it is not yet the active one, so it asks for no projectiles; the start
// makes them, in the pools of the mission.
TEST_F(HeroShooting, AGunGivenBeforeTheStartIsPooledOnlyAsTheShooterStarts) {
    WeaponSpecs& shotgun = *WeaponConfig::getSpecs(WeaponIds::WEAPON_PLAYER_SHOTGUN);
    hub().AddBoughtSkillId(shotgun.WeaponSkill->Id);
    enter([&] {
        // `enter` creates the pools only after this callback, so they are created here too. The
        // missing shotgun pool then shows that equipping asked for none, not merely that pools
        // were not ready.
        WeaponConfig::createPools({});
        gun().setActiveWeapon(&shotgun);
        EXPECT_EQ(gun().getActiveWeapon(), &shotgun);
        EXPECT_EQ(gun().weaponId, WeaponIds::WEAPON_PLAYER_SHOTGUN);
        EXPECT_FALSE(WeaponConfig::PoolExists(shotgun));
    });
    EXPECT_TRUE(WeaponConfig::PoolExists(shotgun));
}

// The bonuses add up: 1 + 0.2 for low health + 0.1 for the robot = 1.3, where multiplying would
// give 1.32. The robot counts at 3.8 units but not at 3.9.
TEST_F(HeroShooting, LowHealthAndANearRobotRaiseAHeavysDamage) {
    hub().AddBoughtSkillId(skills().PlayerClassSkillHeavy->Id);
    hub().SetCorvaneClassEquipped(static_cast<int>(EPlayerClassType::PLAYER_CLASS_HEAVY));
    grant(skills().PassiveLowHealthDamageIncrease, {20});
    enter();
    level().PlayerRobot = spawn("{name: Robot, at: [3.9, 0, 0]}");
    EXPECT_FLOAT_EQ(gun().getDamageModifier(), 1);
    health().setHealth(0.29f * static_cast<float>(health().getMaxHealth()));
    EXPECT_FLOAT_EQ(gun().getDamageModifier(), 1.2f);
    level().PlayerRobot->setPosition({3.8f, 0, 0});
    EXPECT_FLOAT_EQ(gun().getDamageModifier(), 1.3f);
}

TEST_F(HeroShooting, SteadyFireOverheatsOnceAndGrantsInvincibility) {
    grant(skills().PassiveInvincibility, {1});
    hub().setControlsType(ControlsType::CONTROLS_STICK_AUTO_ATTACK);
    enter();
    int overheats = 0;
    gun().PlayerWeaponOverheatOccured.add(&gun(), [&] { ++overheats; });
    // So much health keeps the target alive, and the hero firing, until the gun overheats.
    enemy({0, 0, 6}, "HealthHandler: {healthBase: 100000}");
    const OverheatHandler& heat = *gun()._overheatHandler;

    ASSERT_TRUE(runUntil([&] { return heat.IsOverheat(); }));
    runSeconds(0.5f);
    EXPECT_TRUE(health().getGodMode());
    ASSERT_TRUE(runUntil([&] { return !heat.IsOverheat(); }));
    EXPECT_EQ(overheats, 1);
    EXPECT_FALSE(health().getGodMode());
}

TEST_F(HeroShooting, TheFlamersRoarEndsWithItsFireAndTheGunCools) {
    hub().AddBoughtSkillId(skills().Flamethrower->Id);
    hub().setActiveWeapon(WeaponIds::WEAPON_PLAYER_FLAMER);
    hub().setControlsType(ControlsType::CONTROLS_STICK_AUTO_ATTACK);
    enter();
    enemy({0, 0, 4}, "HealthHandler: {healthBase: 100000}");
    runSeconds(1);
    EXPECT_TRUE(isHeard(SoundIds::SOUND_PLAYER_FLAMETHROWER));

    // Forbidding the attack must swap the looping sound for the closing one. The gun is still warm
    // after 0.2 seconds and fully cold two seconds later.
    gun().setAllowAttack(false);
    runSeconds(0.2f);
    EXPECT_FALSE(isHeard(SoundIds::SOUND_PLAYER_FLAMETHROWER));
    EXPECT_TRUE(isHeard(SoundIds::SOUND_PLAYER_FLAMETHROWER_END));
    EXPECT_GT(gun()._overheatHandler->WeaponTemperature(), 10);
    runSeconds(2);
    EXPECT_EQ(gun()._overheatHandler->WeaponTemperature(), 0);
}

// The clicks of an overheated gun take the turns of its sounds, so the loop that follows them waits out its own.
TEST_F(HeroShooting, ALongSoundWaitsItsTurnAfterTheClicksOfAnOverheat) {
    hub().AddBoughtSkillId(skills().TeslaGun->Id);
    hub().setActiveWeapon(WeaponIds::WEAPON_PLAYER_TESLA_GUN);
    enter();
    OverheatHandler& heat = *gun()._overheatHandler;
    // The sound is stopped first, so hearing it afterwards means that this very call started it
    // and not an earlier one.
    const auto shotIsHeard = [&] {
        AudioManager::Instance()->stopSound(SoundIds::SOUND_PLAYER_TESLA_GUN);
        gun().playAttackSound(false, 1);
        return isHeard(SoundIds::SOUND_PLAYER_TESLA_GUN);
    };
    ASSERT_TRUE(shotIsHeard());
    heat.setOverheat(true);
    runSeconds(0.3f);
    EXPECT_FALSE(isHeard(SoundIds::SOUND_PLAYER_TESLA_GUN));
    gun().playAttackSound(false, 1);
    EXPECT_TRUE(isHeard(SoundIds::SOUND_PLAYER_OVERHEAT));

    heat.setOverheat(false);
    runSeconds(4);
    // Four seconds after the overheat the shot is still silent, and 0.6 seconds later it is heard.
    // The refused attempt in between therefore does not start the wait anew.
    EXPECT_FALSE(shotIsHeard());
    runSeconds(0.6f);
    EXPECT_TRUE(shotIsHeard());
}

}  // namespace
}  // namespace corvane
