// One shot of a ranged weapon: where its projectiles appear, what they carry and where they go.

#include "combat/attack/overheat_handler.h"
#include "combat/attack/shooting_handler.h"
#include "combat/movement/linear_movement_handler.h"
#include "combat/projectiles/bullet_handler.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/optional_parts.h"
#include "skills/weapons/weapon_config.h"

namespace corvane {
namespace {

using enum WeaponIds;

/// The latest that a projectile of a staggered shot leaves, as a share of the fire interval.
constexpr float kLongestDelayShare = 0.5f;
constexpr float kShortMuzzleDistance = 3;
constexpr float kSpreadAimDistance = 10;
constexpr float kLeastPelletScatter = 0.5f;
constexpr float kMostPelletScatter = 1.5f;
/// The share of heat above which a projectile shows its second set of particles.
constexpr float kGlowingHeat = 0.5f;

// For these weapons each projectile gets its own random factor in spreadPoint; other weapons with
// several projectiles fire an even fan.
bool scattersPellets(WeaponIds weapon) {
    return weapon == WEAPON_PLAYER_SHOTGUN || weapon == WEAPON_PLAYER_ENERGY_SHOTGUN ||
           weapon == WEAPON_PLAYER_PLASMA_EMITTER;
}

}  // namespace

// The distance is measured once for the whole shot, to the centre of the target, and stays empty
// without a target. Each projectile then runs as a routine of its own. With fireWithDelay and a
// firerate of 0.2, each one leaves at a random moment within the first 0.1 seconds.
void ShootingHandler::createBullet() {
    const WeaponSpecs& weapon = getSpecs();
    std::optional<float> targetDistance;
    if (getTarget()) targetDistance = distance(object().position(), targetCenter());

    for (int index = 0; index < weapon.nrOfBullets; ++index) {
        const float delay = weapon.fireWithDelay ? Random::range(0.0f, weapon.firerate * kLongestDelayShare) : 0;
        start(fireLater(delay, targetDistance, index));
    }
}

// Only the distance dates from the start of the shot. Muzzle, aim and damage are read after the
// wait, so a late projectile follows a shooter that has moved or turned meanwhile.
Routine ShootingHandler::fireLater(float delay, std::optional<float> targetDistance, int index) {
    co_await seconds(delay);
    fire(targetDistance, index);
}

// Runs once for each projectile, so a shot of 8 takes 8 off the clip and moves on 8 muzzles. The
// muzzle must be chosen before spawnPosition reads bulletSpawn. When the pool yields nothing, the
// ammo or heat is still charged and attackCallback still runs.
void ShootingHandler::fire(std::optional<float> targetDistance, int index) {
    aimAheadWithoutTarget();
    takeNextMuzzle();
    if (const Ref<SceneObject> projectile = takeProjectile()) {
        projectile->setPosition(spawnPosition(targetDistance));
        projectile->setLocalRotation({});
        projectile->setActive(true);
        launch(*projectile, index);
    }

    // Launch has already read the heat by now, so a projectile's damage and looks do not include
    // the heat that it adds itself. A weapon flagged for overheating but without a handler changes
    // neither heat nor ammo.
    if (_overheatHandler) {
        _overheatHandler->SetNewWeaponTemperature();
    } else if (!isOverheatSystemAvaible) {
        --_ammo;
    }
    attackCallback();
    if (_weaponMuzzleFlash && getSpecs().muzzleFlashTime > 0) start(flashMuzzle());
}

// The point is worked out anew for each projectile, so it turns with the shooter. Setting it also
// makes aim take its point branch; with a target, the stored point is left as it is.
void ShootingHandler::aimAheadWithoutTarget() {
    if (!getTarget()) _attackTargetPosition = object().position() + object().forward() * getRange();
}

void ShootingHandler::takeNextMuzzle() {
    if (bulletSpawns.empty()) return;
    // Wrapping before use keeps the index valid even if the list has become shorter. With three
    // muzzles, a stored 3 becomes 0 and the first one is used again.
    _bulletSpawnIndex %= bulletSpawns.size();
    bulletSpawn = bulletSpawns[_bulletSpawnIndex++];
    if (_weaponMuzzleFlash && bulletSpawn) _weaponMuzzleFlash->setParent(bulletSpawn, Keep::LocalPose);
}

Ref<SceneObject> ShootingHandler::takeProjectile() {
    // A weapon picked up in the middle of a mission has no pool yet.
    if (!WeaponConfig::PoolExists(getSpecs())) addProjectilesToPool();
    return WeaponConfig::getFromPool(weaponId, false);
}

Vec3 ShootingHandler::spawnPosition(std::optional<float> targetDistance) const {
    // Flames start behind the nozzle, so that they burn what stands right at it.
    if (weaponId == WEAPON_PLAYER_FLAMER) {
        return bulletSpawn ? bulletSpawn->position() - object().forward() : object().position() + object().forward();
    }

    // Without a target there is no distance, so the ordinary muzzle is used. A target 2.5 away
    // selects the short muzzle if there is one, and one at exactly 3 does not.
    const bool isPointBlank = targetDistance && *targetDistance < kShortMuzzleDistance;
    const Ref<SceneObject> muzzle = isPointBlank && bulletSpawnShort ? bulletSpawnShort : bulletSpawn;
    return muzzle ? muzzle->position() : object().position() + object().forward();
}

// The factors multiply: a damage of 10, a modifier of 1.5 and a heat factor of 2 make 30. All of
// them must be settled before the projectile is armed, since init receives the finished number.
void ShootingHandler::launch(SceneObject& projectile, int index) {
    const WeaponSpecs& weapon = getSpecs();
    float damage = getDamage() * getDamageModifier();
    if (_overheatHandler && weapon.heatedDamageMultiplier) {
        damage *= weapon.heatedDamageMultiplier->GetValue(_overheatHandler->heatShare());
    }

    const Ref<BulletHandler> bullet =
        SpawnedEnemyHandlerBullet(damage, weapon.bulletForce, projectile, weapon.damageType, index);
    // The object was already activated in fire, so it has to be switched off here or it would stay
    // in the scene unarmed.
    if (!bullet) {
        Debug::LogError("The projectile of " + enumName(weaponId) + " has no BulletHandler", projectile);
        projectile.setActive(false);
        return;
    }
    bullet->fireRate = weapon.firerate;
    bullet->isDamageFromGear = isDamageFromGear;
    if (bullet->type == HealthType::TYPE_FRIENDLY && projectile.find<LinearMovementHandler>()) {
        bullet->maxRange = weapon.range;
    }
    if (_overheatHandler) showHeat(*bullet);
    aim(*bullet, index);
}

Ref<BulletHandler> ShootingHandler::SpawnedEnemyHandlerBullet(float damage, float force, SceneObject& projectile,
                                                              DamageType damageType, int index) {
    const Ref<BulletHandler> bullet = projectile.find<BulletHandler>();
    if (bullet) bullet->init(getSpecs().projectileSpeed, force, damage, damageType, this, index);
    return bullet;
}

// Needs an overheat handler, which launch checks before the call.
void ShootingHandler::showHeat(BulletHandler& bullet) const {
    const WeaponSpecs& weapon = getSpecs();
    const float heat = _overheatHandler->heatShare();
    if (!weapon.heatedColorGradient.empty()) {
        if (bullet.RootParticleSystem) bullet.RootParticleSystem->color = weapon.heatedColorGradient.evaluate(heat);
        setActiveIfAny(bullet.ChildParticleSystem, heat > kGlowingHeat);
    }
    // Scaling starts from startScale and not from the current scale, so a pooled projectile does
    // not grow with every reuse. A curve value of 0.5 gives 1.5 times the start size.
    if (weapon.heatedScale) bullet.object().setLocalScale(bullet.startScale * (1 + weapon.heatedScale->GetValue(heat)));
}

// The order of the cases decides: a stored point wins over both the "Player" hook and the plain
// target. In the first case the aim lies as far along the rotated part's forward direction as the
// target is away, but at the target's height, so a part that is still turning can miss sideways.
void ShootingHandler::aim(BulletHandler& bullet, int index) {
    if (shootForward && _targetCollider && rotatedTransform) {
        const Vec3 pivot = rotatedTransform->position();
        const Vec3 centre = targetCenter();
        bullet.setTarget((pivot + rotatedTransform->forward() * distance(pivot, centre)).withY(centre.y));
    } else if (_attackTargetPosition) {
        bullet.setTarget(scatteredAimPoint(index));
    } else if (contains(object().name(), "Player")) {
        SetTargetForPlayerShoot(bullet, index, getSpecs().nrOfBullets);
    } else {
        bullet.setTarget(getTarget());
    }
}

// Requires a stored target point. A lone projectile goes exactly there, except from the machine
// gun, which strays up to one spread step to either side. With a spread, only the height of the
// point is kept, and the direction comes from the shooter's forward.
Vec3 ShootingHandler::scatteredAimPoint(int index) const {
    const int count = getSpecs().nrOfBullets;
    float scatter = 1;
    if (count > 1) {
        if (scattersPellets(weaponId)) scatter = Random::range(kLeastPelletScatter, kMostPelletScatter);
    } else if (weaponId == WEAPON_PLAYER_MACHINE_GUN) {
        scatter = Random::range(-1.0f, 1.0f);
    } else {
        return *_attackTargetPosition;
    }
    return spreadPoint(index, count, scatter).withY(_attackTargetPosition->y);
}

Vec3 ShootingHandler::spreadPoint(int index, int count, float scatter) const {
    const AssetRef<WeaponsAttributes>& spreadOfFire = getSpecs().spreadOfFire;
    const float spread = spreadOfFire ? spreadOfFire->GetValue(currentAttackDuration) : 0;
    // The scatter stretches a fan from its left edge, not from its middle. The shotguns are tuned to that.
    const float steps = count > 1 ? static_cast<float>(index) * scatter - static_cast<float>(count - 1) / 2 : scatter;
    return object().position() + Quat::angleAxis(steps * spread, Vec3::up()) * object().forward() * kSpreadAimDistance;
}

Routine ShootingHandler::flashMuzzle() {
    _weaponMuzzleFlash->setActive(true);
    co_await seconds(getSpecs().muzzleFlashTime);
    // The flash object may be gone after the wait, so it is checked again here.
    setActiveIfAny(_weaponMuzzleFlash, false);
}

}  // namespace corvane
