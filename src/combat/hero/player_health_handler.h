#pragma once

#include "combat/health/health_handler.h"

namespace corvane {

class Graphic;
class Image;
class ParticleSystem;
class PlayerShootingHandler;

/// The health of the hero and of bot players, with the shield, the passive skills, blood, and the low-health warning.
class PlayerHealthHandler : public HealthHandler {
public:
    static void describe(Type<PlayerHealthHandler>& type);

    void getHit(Vec3 force, float damage, DamageType damageType, Ref<SceneObject> attacker, bool isDamageFromGear,
                std::string_view sourceId) override;
    /// Restores health, but not the shield.
    void reset() override;

    /// Also refills the shield.
    void SetShieldMaxValueIfBigger(float value);
    void IncreasePassiveShieldRegenPercentage(float value) { _passiveShieldRegenPercentage += value; }
    void ActivateLifeleech();

    /// Forces the strength of the low-health overlay; 0 lets it follow the health again.
    void setHitEffectIntensity(float value) { _hitEffectIntensity = value; }
    /// No overlay and no low-health voice for this character.
    void disableLowHPEffect() { _showLowHPEffect = false; }

    Ref<Image> shieldFill;
    /// Where the blood of a death comes from.
    Ref<Collider> bodyPosition;
    /// A hit that is sure to kill.
    float fatalDamage = 0;
    /// The force of the last hit.
    Vec3 fatalDamageDirection;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    void readSkills();
    void returnMeleeDamage(float damage, Ref<SceneObject> attacker);
    /// Gives the damage that gets through.
    float absorb(float damage);
    void showShield();
    void healShare(float share);
    void showHit(bool shown);
    Routine endHitFlash();
    void callForHelp();
    void regenerate();
    void bleed();
    Routine showPuddle();
    void warnOfLowHealth();
    void OnWeaponOverheatOccured();

    int autoHealTickRate = 3;
    bool isBloodDeathEffectVisible = true;
    Ref<ParticleSystem> deathBloodEffect;
    Ref<ParticleSystem> deathBloodPuddle;
    Ref<ParticleSystem> hitBloodEffect;

    float _shieldPoints = 0;
    float _shieldMax = 0;
    float _healTimestamp = 0;
    float _shieldTimestamp = 0;
    float _passiveLifeLeechValue = 0;
    float _passiveHealthRegenPercentage = 0;
    float _passiveDamageReturnPercentage = 0;
    float _passiveShieldRegenPercentage = 0;
    bool _soundPlayed = false;
    bool _setBloodOnce = false;
    RoutineHandle _puddleRoutine;
    float _underAttackStamp = -1000;
    Ref<Graphic> _gameHitCameraEffect;
    float _hitEffectIntensity = 0;
    bool _showLowHPEffect = true;
    Ref<PlayerShootingHandler> _playerShootingHandler;
};

}  // namespace corvane
