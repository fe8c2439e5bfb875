/*
 * Adds a shield, passive skills, blood and low-health warnings to the base health handler. A hit
 * goes through getHit: a melee attacker may get part of it back, the shield takes what it can, and
 * the rest goes on to the base class. Each update regenerates health and shield, shows blood while
 * the character is dead, and tints the screen when health is low. The shares for regeneration,
 * life leech and damage return are read from the skills at creation.
 */
#include "combat/hero/player_health_handler.h"

#include "combat/hero/character_traits.h"
#include "combat/hero/player_levelup_handler.h"
#include "combat/hero/player_shooting_handler.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/image.h"
#include "level/session/level_controller.h"
#include "shell/audio/audio_manager.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/classes/player_skills_data.h"
#include "skills/weapons/weapon_config.h"
#include "state/game_data.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

constexpr float kUnderAttackVoiceInterval = 10;
constexpr float kShieldTickSeconds = 1;
// Shares of the maximum health.
constexpr float kLowHealthVoiceShare = 0.2f;
constexpr float kOverlayShare = 0.3f;
/// The overlay's opacity at no health at all.
constexpr float kFullOverlay = 0.5f;

void hide(Ref<ParticleSystem> blood) {
    if (!blood) return;
    blood->stop();
    blood->object().setActive(false);
}

}  // namespace

void PlayerHealthHandler::describe(Type<PlayerHealthHandler>& type) {
    type.base<HealthHandler>();
    DESCRIBE_FIELDS(type, shieldFill, autoHealTickRate, isBloodDeathEffectVisible, bodyPosition, deathBloodEffect,
                    deathBloodPuddle, hitBloodEffect);
    DESCRIBE_STATE(type, _shieldPoints, _shieldMax);
}

void PlayerHealthHandler::onCreate() {
    HealthHandler::onCreate();
    if (_skillsData) readSkills();
    // Has to follow readSkills, which may raise the maximum: 300 health gives 600 here. A figure
    // taken earlier could fall short of the real maximum and fail to kill.
    fatalDamage = 2 * static_cast<float>(getMaxHealth());
    showShield();
    _healTimestamp = _shieldTimestamp = Time::now();
    _playerShootingHandler = find<PlayerShootingHandler>();

    const Ref<LevelController> level = LevelController::Instance();
    if (level && level->lowHPVignetteEffect) _gameHitCameraEffect = level->lowHPVignetteEffect->find<Graphic>();
}

void PlayerHealthHandler::readSkills() {
    const CorvaneSkills& skills = skillCatalogue();
    if (const AssetRef<Skill> armorSkill = _skillsData->GetPlayerClassSkill()) {
        // A class skill that is not owned still sets the maximum health, through its own
        // GetSkillValue. The boost is a share on top: 200 health with a boost of 0.1 gives 220.
        const float health = ownsSkill(_skillsData, armorSkill)
                                 ? ownedValue(_skillsData, armorSkill, skills.IncreasedHealthUpgrade)
                                 : armorSkill->GetSkillValue(skills.IncreasedHealthUpgrade, 0);
        setMaxHealth(toInt(health * (1 + GameData::Instance()->playerHPBoost)));
    }
    _shieldPoints = _shieldMax = ownedValue(_skillsData, skills.PassiveDamageAbsorbtion);
    // Despite their names, this and the values below are used as fractions of one: a health
    // regeneration of 0.05 on a maximum of 200 gives back 10 each time.
    _passiveShieldRegenPercentage =
        ownedShare(_skillsData, skills.PassiveDamageAbsorbtion, skills.ShieldRegenerationUpgrade);
    _passiveLifeLeechValue = ownedShare(_skillsData, skills.PassiveLifeLeech);
    _passiveHealthRegenPercentage = ownedShare(_skillsData, skills.PassiveHealthRegeneration);
    _passiveDamageReturnPercentage = ownedShare(_skillsData, skills.PassiveMeleeDamageReturn);
}

void PlayerHealthHandler::onEnable() {
    if (!_playerShootingHandler) return;
    _playerShootingHandler->PlayerWeaponOverheatOccured.add(this, &PlayerHealthHandler::OnWeaponOverheatOccured);
}

void PlayerHealthHandler::onDisable() {
    if (_playerShootingHandler) _playerShootingHandler->PlayerWeaponOverheatOccured.removeOwnedBy(*this);
}

void PlayerHealthHandler::reset() {
    HealthHandler::reset();
    // Stopped before the flag is cleared. A puddle still waiting out its delay would otherwise
    // appear after the revival and set the flag again.
    _puddleRoutine.stop();
    _setBloodOnce = false;
    hide(deathBloodEffect);
    hide(deathBloodPuddle);
    showHit(false);
}

void PlayerHealthHandler::getHit(Vec3 force, float damage, DamageType damageType, Ref<SceneObject> attacker,
                                 bool isDamageFromGear, std::string_view sourceId) {
    if (!isEnabled() || isDead()) return;
    fatalDamageDirection = force;
    // Negative damage must not reach absorb: with 50 shield points, -10 would raise them to 60 and
    // come out as 0, so the heal would be lost to the shield. The attacker's share is worked out
    // before the shield takes anything, so a full shield does not lessen it.
    if (damage > 0) {
        returnMeleeDamage(damage, attacker);
        damage = absorb(damage);
    }
    if (damage > 0) showHit(true);
    // Any hit, even one that the shield took or a heal, ends the flash 200 ms later.
    start(endHitFlash());
    // Called even when the shield took everything, so the base class still learns of the hit, with
    // a damage of 0.
    HealthHandler::getHit(force, damage, damageType, attacker, isDamageFromGear, sourceId);
    if (damage > 0) callForHelp();
}

void PlayerHealthHandler::returnMeleeDamage(float damage, Ref<SceneObject> attacker) {
    if (!attacker || _passiveDamageReturnPercentage <= 0) return;
    const Ref<AttackHandler> attack = attacker->find<AttackHandler>();
    const Ref<HealthHandler> health = attacker->find<HealthHandler>();
    if (!attack || !health || !attack->getSpecs().isMeleeAttack) return;
    health->hurt(damage * _passiveDamageReturnPercentage, object());
}

float PlayerHealthHandler::absorb(float damage) {
    // With 30 points left, a hit of 50 empties the shield and lets 20 through.
    const float absorbed = std::min(damage, _shieldPoints);
    _shieldPoints -= absorbed;
    showShield();
    return damage - absorbed;
}

void PlayerHealthHandler::SetShieldMaxValueIfBigger(float value) {
    // A smaller value leaves the maximum alone, but the shield is still filled up to it.
    _shieldPoints = _shieldMax = std::max(value, _shieldMax);
    showShield();
}

void PlayerHealthHandler::showShield() {
    // A character without a shield shows an empty bar, and the division by a zero maximum is
    // avoided.
    if (shieldFill) shieldFill->setFillAmount(_shieldMax > 0 ? _shieldPoints / _shieldMax : 0);
}

void PlayerHealthHandler::showHit(bool shown) {
    if (const Ref<Animator> animator = find<Animator>()) animator->setBool("Hit", shown);
    if (const Ref<PlayerLevelupHandler> builder = find<PlayerLevelupHandler>(); builder && builder->getMesh()) {
        builder->getMesh()->overrides().setColor("_HitColor", shown ? Color::red() : Color::white());
    }
    if (!hitBloodEffect) return;
    // Stopping does not look at the blood setting, so turning blood off during a flash cannot
    // leave the effect playing.
    if (!shown) {
        hitBloodEffect->stop();
    } else if (GameData::Instance()->GetPlayerBloodVisible()) {
        hitBloodEffect->play();
    }
}

Routine PlayerHealthHandler::endHitFlash() {
    co_await WaitUtils::Realtime::WaitFor200Ms;
    showHit(false);
}

void PlayerHealthHandler::callForHelp() {
    // The low-health line goes first. While it is due, this returns without touching the stamp, so
    // the ten-second interval is not used up by a line that was not spoken.
    const bool lowHealthVoiceIsDue = getHealthPercentage() <= kLowHealthVoiceShare && !_soundPlayed;
    if (Time::now() - _underAttackStamp <= kUnderAttackVoiceInterval || lowHealthVoiceIsDue) return;
    if (!isLevelHero(object())) return;
    playSound(SoundIds::SOUND_VOICE_UNDER_ATTACK);
    _underAttackStamp = Time::now();
}

void PlayerHealthHandler::ActivateLifeleech() {
    if (_passiveLifeLeechValue > 0) healShare(_passiveLifeLeechValue);
}

void PlayerHealthHandler::healShare(float share) { heal(static_cast<float>(getMaxHealth()) * share); }

void PlayerHealthHandler::OnWeaponOverheatOccured() {
    // Read at each overheat and not kept from creation. It is the length of the god mode, and 0
    // means none.
    const float duration = ownedValue(_skillsData, skillCatalogue().PassiveInvincibility);
    if (duration > 0) SetGodMode(true, "Skill.PassiveInvincibility", duration);
}

void PlayerHealthHandler::onUpdate() {
    HealthHandler::onUpdate();
    regenerate();
    if (isDead()) bleed();
    if (_showLowHPEffect && _gameHitCameraEffect) warnOfLowHealth();

    const Ref<GameData> hub = GameData::Instance();
    // Only a lower share is written, so the hub ends up with the lowest point that the level's
    // hero reached.
    if (getHealthPercentage() < hub->getLowestHealthPercentage() && isLevelHero(object())) {
        hub->setLowestHealthPercentage(getHealthPercentage());
    }
}

void PlayerHealthHandler::regenerate() {
    const float now = Time::now();
    if (_passiveHealthRegenPercentage > 0) {
        // Firing keeps pushing the timer forward, so healing waits until more than
        // autoHealTickRate seconds, 3 by default, have passed since the last update in which the
        // gun fired.
        if (_playerShootingHandler && _playerShootingHandler->isFiring()) _healTimestamp = now;
        if (now - _healTimestamp > static_cast<float>(autoHealTickRate)) {
            _healTimestamp = now;
            healShare(_passiveHealthRegenPercentage);
        }
    }
    // The stamp moves only when a tick is paid out. A shield that was full for a while therefore
    // gets its first tick on the next update after a hit, and further ticks about a second apart.
    if (_passiveShieldRegenPercentage > 0 && now - _shieldTimestamp > kShieldTickSeconds &&
        _shieldPoints < _shieldMax) {
        _shieldTimestamp = now;
        // The last tick is cut to fit: 98 of 100 with a share of 0.05 becomes 100, not 103.
        _shieldPoints = std::min(_shieldPoints + _shieldMax * _passiveShieldRegenPercentage, _shieldMax);
        showShield();
    }
}

void PlayerHealthHandler::bleed() {
    setActiveIfAny(healthBarRoot, false);
    if (!isBloodDeathEffectVisible || !bodyPosition || !GameData::Instance()->GetPlayerBloodVisible()) return;

    // This runs on every update while the character is dead, so the effect follows the body as it
    // falls.
    if (deathBloodEffect) {
        deathBloodEffect->object().setPosition(bodyPosition->bounds().center);
        deathBloodEffect->object().setActive(true);
    }
    // The flag is set only after the delay, so the routine handle is what keeps the updates in
    // between from starting a second puddle.
    if (deathBloodPuddle && !_setBloodOnce && !_puddleRoutine) _puddleRoutine = start(showPuddle());
}

Routine PlayerHealthHandler::showPuddle() {
    co_await WaitUtils::Realtime::WaitFor1500Ms;
    // The position is read after the wait, so the puddle lies where the body is by then and not
    // where it was hit.
    deathBloodPuddle->object().setPosition(bodyPosition->bounds().center.flat());
    deathBloodPuddle->setTime(0);
    deathBloodPuddle->object().setActive(true);
    _setBloodOnce = true;
}

void PlayerHealthHandler::warnOfLowHealth() {
    const float share = getHealthPercentage();
    // The overlay sets in at a visible strength and grows as health falls: nothing at a share of
    // 0.3, 0.25 at 0.25, and 0.4 at 0.1. A forced intensity above 0 replaces this figure at any
    // health.
    const float automatic = share < kOverlayShare ? kFullOverlay - share : 0;
    const float intensity = _hitEffectIntensity > 0 ? _hitEffectIntensity : automatic;
    _gameHitCameraEffect->object().setActive(intensity > 0);
    _gameHitCameraEffect->setColor(Color::red().withAlpha(intensity));

    if (share >= kLowHealthVoiceShare || _soundPlayed || !isLevelHero(object())) return;
    playSound(SoundIds::SOUND_VOICE_LOW_HP);
    _soundPlayed = true;
}

}  // namespace corvane
