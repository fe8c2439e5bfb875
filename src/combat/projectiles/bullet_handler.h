#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/health/damage_type.h"
#include "combat/health/health_type.h"
#include "combat/projectiles/hit_effect.h"
#include "combat/projectiles/range_fade.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "level/planet_ids.h"
#include "shell/audio/sound_ids.h"
#include "state/config/pool_ids.h"
#include "state/resetable.h"

namespace corvane {

class AttackHandler;
class BulletHitReaction;
class BulletLookConfig;
class HealthHandler;
class MovementHandler;

/// A pooled shot. Take it, place it, `init` it and aim it: its mover flies it, and this turns each contact into a hit
/// and switches it off when it is spent.
class BulletHandler : public Component {
public:
    static void describe(Type<BulletHandler>& description);

    /// Its range counts from where it is now. `bulletNr` is its number in the volley.
    void init(float speed, float bulletForce, float hitDamage, DamageType kind, Ref<AttackHandler> shooter,
              int bulletNr);
    /// Also turns the projectile to face the point.
    void setTarget(Vec3 point);
    /// Leads the unit by `increasePrecision`.
    void setTarget(Ref<SceneObject> target);

    /// The next `init` brings the usual `maxLife` back.
    void setMaxLifeOfThisFlight(float seconds);
    /// The game time of the last `init`, which tells one flight of a pooled shot from the next.
    float armedAt() const { return timestamp; }

    /// None before the first `init`.
    Ref<MovementHandler> getMovementHandler() const { return movementHandler; }
    virtual DamageType getDmgType() const { return damageType; }
    /// The unit that fired it; may be none.
    virtual Ref<SceneObject> getOwner() const;
    virtual bool shouldPenetrate() const { return !removeOnHit; }
    virtual bool shouldRicochet() const { return false; }
    virtual float getDmgModifier(const SceneObject& /*target*/) const { return 1; }
    virtual void collidedWith(SceneObject& other);
    /// What its kills are credited to.
    std::string_view GetSourceID() const;

    /// It passes through the units of this side.
    HealthType type = HealthType::TYPE_NONE;
    float damage = 0;
    bool isDamageFromGear = false;
    /// Replaces the owner's weapon as the source of its hits.
    std::string overrideSourceType;

    /// It flies this far or, when that is 0 or less, for `maxLife` seconds.
    float maxRange = -1;
    float maxLife = 0;
    /// Seconds between the hits of a `staticBullet`.
    float fireRate = 0;

    /// The parts that the planet and the weapon's heat recolour.
    Ref<ParticleSystem> RootParticleSystem;
    Ref<ParticleSystem> ChildParticleSystem;
    Ref<ParticleSystem> hitFxPrefab;
    /// Its scale before any heat.
    Vec3 startScale = Vec3::one();

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override { hitFx.discard(); }
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionStay(const Collision& collision) override;

    /// Back to its pool.
    void remove();

private:
    void applyLook();
    PlanetIds lookPlanet() const;
    void checkRange();
    void showEndOfRange();

    // Hits, in bullet_handler_hits.cpp.
    /// False when the unit has made a sound of its own.
    bool hitUnit(HealthHandler& health);
    Vec3 takeForce();
    void repeatHit(SceneObject& other);
    void ricochet();
    void leaveGroundEffect(const SceneObject& ground) const;

    SoundIds hitSound = SoundIds::SOUND_NONE;
    /// Otherwise it passes through units, and only scenery stops it.
    bool removeOnHit = true;
    /// It keeps hitting whatever it touches.
    bool staticBullet = false;
    /// 0 aims at where the target is, 1 at where it will be. A mover that locks on undoes this.
    float increasePrecision = 0;
    /// Left behind by one in ten hits on scenery.
    PoolIds effectAfterBulletOnGround = PoolIds::POOLED_UNNASSIGNED;
    AssetRef<corvane::BulletLookConfig> BulletLookConfig;
    bool ColorHitFxDependingOnPlanet = false;

    bool EndOfRangeExplosionEffectEnabled = false;
    PoolIds EndOfRangeExplosionEffect = PoolIds::POOLED_SPIDER_XPLO;
    SoundIds EndOfRangeExplosionSound = SoundIds::SOUND_NONE;
    bool FadeOutOnRangeEnd = false;
    /// A share of the range.
    float FadeOutStartPoint = 0.8f;
    /// Alpha a second.
    float FadeOutSpeed = 0;
    std::vector<FadeOutComponent> ComponentsToFadeOut;

    Ref<AttackHandler> owner;
    Ref<MovementHandler> movementHandler;
    Ref<BulletHitReaction> hitReaction;
    DamageType damageType = DamageType::TYPE_DEFAULT;
    float BulletForce = 0;
    float timestamp = 0;
    std::optional<float> usualMaxLife;
    Vec3 StartPosition;
    float lastFire = 0;
    HitEffect hitFx;
    RangeFade rangeFade;
};

/// A shot of the hero's. Its pool leaves it as it is, since `init` arms it anew.
class PlayerBulletHandler : public BulletHandler, public IResetable {
public:
    void reset() override {}
};

/// A marker that templates may carry; it does nothing.
class BulletHitSound : public Component {};

}  // namespace corvane
