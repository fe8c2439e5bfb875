#pragma once

#include <optional>
#include <vector>

#include "combat/attack/attack_handler.h"
#include "combat/attack/targeting_ring.h"
#include "combat/health/damage_type.h"

namespace corvane {

class BulletHandler;
class Image;
class OverheatHandler;

/// A ranged weapon. It fires pooled projectiles, and runs either on a clip that it reloads or on heat.
class ShootingHandler : public AttackHandler {
public:
    static void describe(Type<ShootingHandler>& type);

    void reset() override;
    void equipWeapon(const WeaponSpecs* row) override;

    void setTarget(Ref<SceneObject> target) override;
    /// Aims at a point instead of a unit.
    void setTarget(Vec3 point);
    /// Never while reloading or cooling.
    bool isAttacking() const override;
    void playAttackSound(bool hasFixedVolume, float volume) override;

    bool isReloading() const { return _isReloading; }
    int getAmmo() const { return _ammo; }
    virtual float getReloadTime() const;
    /// An instant reload is done at the next update.
    virtual void startReload(bool instant);
    virtual float getDamageModifier() const { return dmgModifier; }

    /// Fires one shot, with all its projectiles, whatever the fire rule says.
    virtual void createBullet();

    /// None for a weapon that runs on a clip.
    Ref<OverheatHandler> _overheatHandler;
    bool isOverheatSystemAvaible = false;

    /// The muzzle. With `bulletSpawns`, it is each of those in turn.
    Ref<SceneObject> bulletSpawn;
    /// For targets so near that a long barrel would reach past them.
    Ref<SceneObject> bulletSpawnShort;
    std::vector<Ref<SceneObject>> bulletSpawns;

    /// Shows what is left in the clip, or how far the reload has come.
    Ref<Image> reloadIndicator;
    Ref<SceneObject> reloadIndicatorBase;
    /// Read at the start; none for no ring.
    Ref<SceneObject> targetingIndicatorPrefab;

    bool isDamageFromGear = false;
    /// The attack sound fades between these two distances from the hero, instead of by the usual rule.
    bool EnableAudioAttenuationOnPlayerDistance = false;
    float AttenuationVolumeRangeMin = 1;
    float AttenuationVolumeRangeMax = 13;

protected:
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;
    void onDestroy() override;
    Routine delayedAttack() override;

    /// Arms a projectile that has just left the pool. None when it is no projectile.
    virtual Ref<BulletHandler> SpawnedEnemyHandlerBullet(float damage, float force, SceneObject& projectile,
                                                         DamageType damageType, int index);
    /// Aims projectile `index` of `count` at the target, for a shooter with "Player" in its name.
    virtual void SetTargetForPlayerShoot(BulletHandler& /*projectile*/, int /*index*/, int /*count*/) {}
    /// False for a weapon that is equipped only in passing, and so needs no projectiles.
    virtual bool isActiveWeapon(const WeaponSpecs& /*row*/) const { return true; }

    /// A point far ahead, turned by the spread of projectile `index` of `count`. `scatter` is its random factor.
    Vec3 spreadPoint(int index, int count, float scatter) const;
    /// The centre of the target's collider, or else its position. There must be a target.
    Vec3 targetCenter() const;

private:
    void addProjectilesToPool();
    void refillClip();
    void createMuzzleFlash();
    void showReloadIndicator();
    void updateReload();
    void reloadWhenIdle();
    void updateTargetingRing();

    // One projectile, in shooting_handler_shot.cpp.
    Routine fireLater(float delay, std::optional<float> targetDistance, int index);
    void fire(std::optional<float> targetDistance, int index);
    void aimAheadWithoutTarget();
    void takeNextMuzzle();
    Ref<SceneObject> takeProjectile();
    Vec3 spawnPosition(std::optional<float> targetDistance) const;
    void launch(SceneObject& projectile, int index);
    void showHeat(BulletHandler& bullet) const;
    void aim(BulletHandler& bullet, int index);
    Vec3 scatteredAimPoint(int index) const;
    Routine flashMuzzle();

    /// Projectiles fly where the rotated part points instead of straight at the target.
    bool shootForward = false;
    /// A clip that is less than half full is reloaded after this long without an attack; 0 or less for never.
    float autoReloadAfterSeconds = -1;

    int _ammo = 0;
    bool _isReloading = false;
    float _reloadStamp = -1;
    float _reloadTime = 0;
    bool isWeaponPoolCreated = false;
    std::size_t _bulletSpawnIndex = 0;
    Ref<SceneObject> _weaponMuzzleFlash;

    Ref<Collider> _targetCollider;
    std::optional<Vec3> _attackTargetPosition;
    TargetingRing _targetingRing;
};

}  // namespace corvane
