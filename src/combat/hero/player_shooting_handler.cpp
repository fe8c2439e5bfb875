/*
 * Fires a player's weapon on top of the base shooting handler, which is given a copy of the
 * weapon's figures adjusted for skills, class and live event. Each update works out whether the
 * trigger is held, lets the base class act, and then takes the weapon's heat through firing,
 * pausing, cooling and overheating. Looping sounds are shared between these steps: playAttackSound
 * starts them and the heat steps stop them, so attackSound has to name the running loop until it
 * is stopped.
 */
#include "combat/hero/player_shooting_handler.h"

#include <algorithm>

#include "campaign/text/ingame_text_handler.h"
#include "combat/attack/overheat_handler.h"
#include "combat/controls/attack_button.h"
#include "combat/health/health_handler.h"
#include "combat/hero/character_traits.h"
#include "combat/projectiles/bullet_handler.h"
#include "devtools/console/console_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "level/session/level_controller.h"
#include "shell/audio/audio_manager.h"
#include "shell/localization/localizer.h"
#include "shell/remote_config/remote_config_manager.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/classes/player_skills_data.h"
#include "skills/weapons/weapon_config.h"
#include "state/game_data.h"

namespace corvane {
namespace {

using enum SoundIds;
using enum WeaponIds;

constexpr float kRobotDamageBonus = 0.1f;
// Compared with a squared distance, so the reach is a little under 3.9 units: a robot 3 units away
// (9) counts, and one 4 units away (16) does not.
constexpr float kRobotBonusDistanceSquared = 15;
/// Spread shots aim this far below the target's centre, so that they also hit small enemies on the way.
constexpr float kLowAim = 0.5f;
constexpr float kMessageSeconds = 2;
constexpr float kShortestAnnouncedReload = 1;
constexpr float kOverheatSoundThrottle = 0.25f;
// No throttle in kGunSounds may be longer than this. endLongSound sets the stamp back by this
// much, and a longer throttle would still hold the next loop back.
constexpr float kLongestSoundThrottle = 4.5f;

struct Earshot {
    float near, far;
};
constexpr Earshot kShotEarshot{3, 35}, kOverheatEarshot{1, 15}, kFlameEndEarshot{2, 22};

struct GunSound {
    WeaponIds weapon;
    SoundIds sound;
    /// A long sound lasts for many shots, and starts anew only after this many seconds.
    float throttle = 0;
};

// The first row doubles as the sound of any weapon that is not listed, so the default weapon has
// to stay on top.
constexpr GunSound kGunSounds[] = {
    {WEAPON_PLAYER_DEFAULT, SOUND_PLAYER_WEAPON},
    {WEAPON_PLAYER_FLAMER, SOUND_PLAYER_FLAMETHROWER, 0.5f},
    {WEAPON_PLAYER_SHOTGUN, SOUND_PLAYER_SHOTGUN},
    {WEAPON_PLAYER_HAND_CANNON, SOUND_PLAYER_HAND_CANNON},
    {WEAPON_PLAYER_LASER_GUN, SOUND_PLAYER_LASER_GUN},
    {WEAPON_PLAYER_TESLA_GUN, SOUND_PLAYER_TESLA_GUN, 4.5f},
    {WEAPON_PLAYER_MACHINE_GUN, SOUND_PLAYER_MINIGUN},
    {WEAPON_PLAYER_PLASMA_EMITTER, SOUND_PLAYER_PLASMA_EMITER_SHOT},
    {WEAPON_PLAYER_RAY_GUN, SOUND_PLAYER_RAY_GUN_LOOP, 4.5f},
    {WEAPON_PLAYER_PULSE_CARBINE, SOUND_PLAYER_PULSE_MACHINEGUN},
    {WEAPON_PLAYER_ENERGY_SHOTGUN, SOUND_PLAYER_ELECTRO_SHOTGUN},
    {WEAPON_PLAYER_TIGER_GUN, SOUND_PLAYER_TIGER_GUN},
    {WEAPON_PLAYER_DRAGON_GUN, SOUND_PLAYER_DRAGON_GUN_SHOT},
};

const GunSound& soundOf(WeaponIds weapon) {
    const GunSound* found = std::ranges::find(kGunSounds, weapon, &GunSound::weapon);
    return found != std::end(kGunSounds) ? *found : kGunSounds[0];
}

void playAt(SceneObject& source, SoundIds sound, Earshot earshot) {
    AudioManager::Instance()->playSoundAttenuatedForMulti(sound, source, earshot.near, earshot.far);
}

/// A weapon is stronger in the hands of the class that it was made for.
float classFactor(const WeaponSpecs& row) {
    if (!row.WeaponSkill) return 1;
    const SkillSideImpact& impact = row.WeaponSkill->ImpactFromAnotherSkill;
    const auto equipped = static_cast<EPlayerClassType>(GameData::Instance()->GetCorvaneClassEquipped());
    const bool applies = impact.ImpactingSkill && impact.ImpactingSkill->LimitedToClass == equipped;
    // The impact is in percent: 25 gives a factor of 1.25.
    return applies ? 1 + impact.ImactValue / 100 : 1;
}

float versusFactor(const WeaponSpecs& row) {
    if (!GameData::Instance()->isLiveEventVersus()) return 1;
    return RemoteConfigManager::GetNonNegativeResourceAttribute("Weapon_" + row.name, "DeathmatchDamageMultiplier",
                                                                row.deathmatchDamageMultiplier);
}

}  // namespace

void PlayerShootingHandler::describe(Type<PlayerShootingHandler>& type) {
    type.base<ShootingHandler>();
    DESCRIBE_FIELDS(type, attackButton, lowHealthLimit, damageIncreaseSkill);
}

void PlayerShootingHandler::onCreate() {
    _skillsData = find<PlayerSkillsData>();
    _healthHandler = find<HealthHandler>();
    ShootingHandler::onCreate();
}

void PlayerShootingHandler::onStart() {
    ShootingHandler::onStart();
    if (!_activeWeapon) _activeWeapon = GameData::Instance()->getActiveWeapon();
    // Called directly, because setActiveWeapon would skip a row that is already the active one. A
    // weapon chosen before the start is kept.
    equipWeapon(_activeWeapon);
    passiveLowHealthDamageIncreaseValue = ownedShare(_skillsData, skillCatalogue().PassiveLowHealthDamageIncrease);
}

void PlayerShootingHandler::setActiveWeapon(WeaponSpecs* row) {
    // The same row is not equipped again, so its figures stay as they were last worked out. A null
    // row equips the default weapon, while the active row becomes null.
    if (row != _activeWeapon) equipWeapon(row);
    _activeWeapon = row;
}

bool PlayerShootingHandler::isActiveWeapon(const WeaponSpecs& row) const {
    return _activeWeapon && _activeWeapon->id == row.id;
}

void PlayerShootingHandler::equipWeapon(const WeaponSpecs* row) {
    if (!row) row = WeaponConfig::getSpecs(WEAPON_PLAYER_DEFAULT);
    if (!row) return ShootingHandler::equipWeapon(row);

    const CorvaneSkills& skills = skillCatalogue();
    const float bonus = classFactor(*row);
    // The bonuses go into a copy, as the row is shared: written back to it, they would pile up
    // with each equip and reach other characters. The copy is a local, so the pointer handed to
    // the base class holds only during that call.
    WeaponSpecs own = row->copy();
    own.overheatTime = row->getUpgradeValue(skills.WeaponOverheat, _skillsData) * bonus;
    own.range = row->getUpgradeValue(skills.WeaponRange, _skillsData) * bonus;
    // An upgraded damage of 10, a multiplier of 1.5 and a class bonus of 1.2 give 18 outside the
    // versus event.
    own.damage =
        row->getUpgradeValue(skills.WeaponDamage, _skillsData) * row->damageMultiplier * bonus * versusFactor(*row);
    // A console value replaces the whole product, bonuses included. 0 is a valid setting, and a
    // negative one means no override.
    if (const Ref<ConsoleManager> console = ConsoleManager::Instance(); console && console->playerWeaponDamage >= 0) {
        own.damage = static_cast<float>(console->playerWeaponDamage);
    }
    ShootingHandler::equipWeapon(&own);
}

float PlayerShootingHandler::getDamage() const {
    // When this skill is set, the base figure comes from the skill, so the class and versus
    // factors that equipWeapon put into the specs play no part.
    if (!damageIncreaseSkill) return getSpecs().damage;
    return _skillsData->getSkillValue(damageIncreaseSkill->Id, skillCatalogue().DamageIncreaseUpgrade) *
           getSpecs().damageMultiplier;
}

float PlayerShootingHandler::getDamageModifier() const {
    // The bonuses add up before dmgModifier multiplies them: a low-health bonus of 0.2 and the
    // robot's 0.1 make 1.3, and a dmgModifier of 2 makes that 2.6.
    float factor = 1;
    if (_healthHandler->getHealthPercentage() < lowHealthLimit) factor += passiveLowHealthDamageIncreaseValue;
    if (isBackedByRobot()) factor += kRobotDamageBonus;
    return factor * dmgModifier;
}

bool PlayerShootingHandler::isBackedByRobot() const {
    const Ref<LevelController> level = LevelController::Instance();
    return level && level->PlayerRobot && ownsSkill(_skillsData, skillCatalogue().PlayerClassSkillHeavy) &&
           distanceSquared(level->PlayerRobot->position(), object().position()) <= kRobotBonusDistanceSquared;
}

float PlayerShootingHandler::getReloadTime() const {
    const Ref<ConsoleManager> console = ConsoleManager::Instance();
    return console && console->reloadCheat ? 0 : getSpecs().reloadTime;
}

void PlayerShootingHandler::startReload(bool instant) {
    ShootingHandler::startReload(instant);
    // Short reloads pass without a message, and so does the reload cheat, which makes the time 0.
    if (getReloadTime() > kShortestAnnouncedReload) say("PLAYER_RELOADING");
}

void PlayerShootingHandler::say(std::string_view textKey) {
    if (const Ref<IngameTextHandler> speech = find<IngameTextHandler>()) {
        speech->showText(Localizer::text(textKey), kMessageSeconds);
    }
}

void PlayerShootingHandler::onUpdate() {
    // _allowAttack is the standing permission, and allowAttack is worked out from it afresh each
    // frame. It is set first so that the base update runs with this frame's trigger.
    allowAttack = _allowAttack && isTriggerHeld();
    ShootingHandler::onUpdate();
    if (_overheatHandler) manageHeat(*_overheatHandler);
}

bool PlayerShootingHandler::isTriggerHeld() const {
    // Only the scheme with an attack button waits for a press. In the others the trigger counts as
    // held all the time.
    if (GameData::Instance()->getControlsType() != ControlsType::CONTROLS_STICK_ATTACK_BUTTON) return true;
    return _autoAttack || (attackButton && attackButton->isPressed());
}

void PlayerShootingHandler::manageHeat(OverheatHandler& heat) {
    if (isFiring()) fireTimeStamp = Time::now();
    if (heat.IsOverheat()) return reportOverheat(heat);

    if (isFiring() || heat.WeaponTemperature() <= 0) {
        // The gun is firing again or has no heat left, so a cooling that still runs is ended. If
        // none runs, there is nothing to do.
        if (!heat.IsCooling()) return;
        attackEnded();
        heat.StopWeaponCoolingProcess();
        return;
    }

    endLongSound();
    // The pause counts from the last update in which the gun fired: with a pause of 0.5 and a last
    // shot at 10 seconds, cooling starts on the first update after 10.5.
    if (Time::now() - fireTimeStamp > heat.CoolingPause()) {
        attackEnded();
        heat.StartWeaponCoolingProcess();
    }
}

void PlayerShootingHandler::reportOverheat(OverheatHandler& heat) {
    if (isLevelHero(object())) GameData::Instance()->recordOverheat();
    stopLongSound();
    // This method runs on every update while the weapon is overheated. The flag lets the message,
    // the end of the attack and the event through once, until it is cleared again. Without it, the
    // event would renew the invincibility of PlayerHealthHandler each frame.
    if (std::exchange(heat.SentOverheatMessage(), true)) return;
    say("PLAYER_WEAPON_OVERHEAT");
    attackEnded();
    PlayerWeaponOverheatOccured();
}

void PlayerShootingHandler::playAttackSound(bool, float) {
    if (_overheatHandler && _overheatHandler->IsOverheat()) {
        // The loop has to stop before attackSound changes, because stopLongSound stops whatever
        // attackSound names.
        stopLongSound();
        attackSound = SOUND_PLAYER_OVERHEAT;
        if (takeSoundTurn(kOverheatSoundThrottle)) playAt(object(), attackSound, kOverheatEarshot);
        return;
    }

    const GunSound& gun = soundOf(weaponId);
    if (gun.weapon == WEAPON_PLAYER_RAY_GUN) playAt(object(), SOUND_PLAYER_RAY_GUN_START, kShotEarshot);
    attackSound = gun.sound;
    // Set even when the throttle holds the sound back, so that endLongSound can still stop a loop
    // that an earlier shot started.
    isLongSound = gun.throttle > 0;
    if (!isLongSound || takeSoundTurn(gun.throttle)) playAt(object(), attackSound, kShotEarshot);
}

bool PlayerShootingHandler::takeSoundTurn(float throttle) {
    if (Time::now() - soundPlayTimeStamp <= throttle) return false;
    soundPlayTimeStamp = Time::now();
    return true;
}

void PlayerShootingHandler::stopLongSound() {
    if (std::exchange(isLongSound, false)) AudioManager::Instance()->stopSound(attackSound);
}

void PlayerShootingHandler::endLongSound() {
    if (!isLongSound) return;
    stopLongSound();
    // The flamethrower fades out with a sound of its own, played once because isLongSound is
    // already cleared. Its stamp is left alone, so a new burst still waits out the half-second
    // throttle.
    if (attackSound == SOUND_PLAYER_FLAMETHROWER) {
        playAt(object(), SOUND_PLAYER_FLAMETHROWER_END, kFlameEndEarshot);
        return;
    }
    attackSound = SOUND_NONE;
    // So that the next loop may start at once.
    soundPlayTimeStamp = Time::now() - kLongestSoundThrottle;
}

void PlayerShootingHandler::attackStarted() {
    ShootingHandler::attackStarted();
    if (weaponAnimator) weaponAnimator->setBool("isFiring", true);
}

void PlayerShootingHandler::attackEnded() {
    // The heat steps call this repeatedly, also when no attack is running, so the guard keeps the
    // base class from ending the same attack twice.
    if (!_isAttackStarted) return;
    ShootingHandler::attackEnded();
    if (weaponAnimator) weaponAnimator->setBool("isFiring", false);
}

Ref<BulletHandler> PlayerShootingHandler::SpawnedEnemyHandlerBullet(float damage, float force, SceneObject& projectile,
                                                                    DamageType damageType, int index) {
    // Counted for each projectile that is set up, and only for the level's hero.
    if (isLevelHero(object())) GameData::Instance()->recordShootFromGun();
    return ShootingHandler::SpawnedEnemyHandlerBullet(damage, force, projectile, damageType, index);
}

void PlayerShootingHandler::SetTargetForPlayerShoot(BulletHandler& projectile, int index, int count) {
    const Vec3 centre = targetCenter();
    const float low = centre.y - kLowAim;
    switch (weaponId) {
        case WEAPON_PLAYER_FLAMER:
        case WEAPON_PLAYER_LASER_GUN:
            // The target is moved to the muzzle's height, so that the shot runs level: a centre at
            // 1.2 with the muzzle at 1.5 is aimed at 1.5. Without a muzzle the centre is used as
            // it is.
            return projectile.setTarget(bulletSpawn ? centre.withY(bulletSpawn->position().y) : centre);
        case WEAPON_PLAYER_SHOTGUN:
        case WEAPON_PLAYER_ENERGY_SHOTGUN:
            // The random spread shapes only the horizontal aim, since the height is overwritten: a
            // target centre at 1.2 puts each pellet's goal at 0.7.
            return projectile.setTarget(spreadPoint(index, count, Random::range(0.5f, 1.5f)).withY(low));
        case WEAPON_PLAYER_MACHINE_GUN:
            return projectile.setTarget(spreadPoint(index, count, Random::range(-1.0f, 1.0f)).withY(low));
        case WEAPON_PLAYER_PLASMA_EMITTER: return projectile.setTarget(centre.withY(low));
        default: return projectile.setTarget(centre);
    }
}

}  // namespace corvane
