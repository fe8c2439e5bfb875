#pragma once

#include "combat/attack/shooting_handler.h"
#include "engine/core/event.h"
#include "engine/data/asset.h"

namespace corvane {

class Animator;
class AttackButton;
class HealthHandler;
class PlayerSkillsData;
class Skill;

/// The gun of the hero and of bot players: upgrades, the control scheme's leave to fire, sounds, aim and cooling.
class PlayerShootingHandler : public ShootingHandler {
public:
    static void describe(Type<PlayerShootingHandler>& type);

    /// The table's row, without upgrades. Null until the character has started, unless one was set.
    WeaponSpecs* getActiveWeapon() const { return _activeWeapon; }
    void setActiveWeapon(WeaponSpecs* row);

    /// Whether it fires without the button.
    void setAutoAttack(bool on) { _autoAttack = on; }
    void setAllowAttack(bool on) { _allowAttack = on; }
    void setWeaponAnimator(Ref<Animator> animator) { weaponAnimator = animator; }

    /// Equips the row with this character's upgrades and bonuses. Null stands for the default rifle.
    void equipWeapon(const WeaponSpecs* row) override;
    float getDamage() const override;
    float getDamageModifier() const override;
    float getFirerateModifier() const override { return 1; }
    float getReloadTime() const override;
    void startReload(bool instant) override;
    void playAttackSound(bool hasFixedVolume, float volume) override;
    void attackStarted() override;
    void attackEnded() override;

    /// Raised once per overheat.
    Event<> PlayerWeaponOverheatOccured;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    Ref<BulletHandler> SpawnedEnemyHandlerBullet(float damage, float force, SceneObject& projectile,
                                                 DamageType damageType, int index) override;
    void SetTargetForPlayerShoot(BulletHandler& projectile, int index, int count) override;
    bool isActiveWeapon(const WeaponSpecs& row) const override;

    bool isTriggerHeld() const;
    bool isBackedByRobot() const;
    void manageHeat(OverheatHandler& heat);
    void reportOverheat(OverheatHandler& heat);
    void say(std::string_view textKey);
    /// True, and noted, when that long has passed since the last throttled sound.
    bool takeSoundTurn(float throttle);
    /// Stops a running loop, as an overheat does.
    void stopLongSound();
    /// Ends a loop when the gun stops firing while still warm: the flamer's roar dies away.
    void endLongSound();

    Ref<AttackButton> attackButton;
    /// The share of health below which the low-health skill raises the damage.
    float lowHealthLimit = 0.3f;
    /// When set, its damage value replaces the weapon's.
    AssetRef<Skill> damageIncreaseSkill;

    Ref<HealthHandler> _healthHandler;
    Ref<PlayerSkillsData> _skillsData;
    Ref<Animator> weaponAnimator;
    WeaponSpecs* _activeWeapon = nullptr;
    bool _allowAttack = true;
    bool _autoAttack = false;
    bool isLongSound = false;
    float passiveLowHealthDamageIncreaseValue = 0;
    float soundPlayTimeStamp = -kInfinity;
    float fireTimeStamp = 0;
};

}  // namespace corvane
