#include "combat/attack/overheat_handler.h"
#include "devtools/console/console_manager.h"
#include "engine/audio/sound_source.h"
#include "hero_test.h"
#include "shell/audio/sound_config.h"

namespace corvane {
namespace {

using HeroShooting = HeroTest;

bool isHeard(SoundIds sound) {
    return std::ranges::any_of(SoundConfig::getSpecs(sound)->sources, [](auto source) { return source->isPlaying(); });
}

TEST_F(HeroShooting, EquipsUpgradesAndTheClassBonusButACheatWinsOverBoth) {
    grant(skills().AssaultRifle, {20, 10, 5});
    skills().AssaultRifle->ImpactFromAnotherSkill = {skills().PlayerClassSkillStandard, 50};
    hub().getActiveWeapon()->damageMultiplier = 2;
    enter();
    EXPECT_FLOAT_EQ(gun().getDamage(), 60);
    EXPECT_FLOAT_EQ(gun().getRange(), 15);
    EXPECT_FLOAT_EQ(gun().getSpecs().overheatTime, 7.5f);

    skills().AssaultRifle->ImpactFromAnotherSkill.ImpactingSkill = skills().PlayerClassSkillHeavy;
    gun().equipWeapon(nullptr);
    EXPECT_FLOAT_EQ(gun().getDamage(), 40);

    spawnWith<ConsoleManager>()->playerWeaponDamage = 7;
    gun().equipWeapon(nullptr);
    EXPECT_EQ(gun().getDamage(), 7);
}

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

    gun().setAllowAttack(false);
    runSeconds(0.2f);
    EXPECT_FALSE(isHeard(SoundIds::SOUND_PLAYER_FLAMETHROWER));
    EXPECT_TRUE(isHeard(SoundIds::SOUND_PLAYER_FLAMETHROWER_END));
    EXPECT_GT(gun()._overheatHandler->WeaponTemperature(), 10);
    runSeconds(2);
    EXPECT_EQ(gun()._overheatHandler->WeaponTemperature(), 0);
}

}  // namespace
}  // namespace corvane
