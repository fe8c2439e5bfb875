/*
 * Grows an object by a tween and hurts the units that its collider meets on the way. Call init
 * after creation: it sets the damage, the spared side and the particles' pace, then starts the
 * growth, whose end destroys the object. Triggers and solid collisions lead to the same hit.
 */
#include "enemies/boss/close_range/shock_wave.h"

#include "combat/health/health_handler.h"
#include "engine/physics/collider.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "state/utils.h"

namespace corvane {

namespace {

constexpr float kLagPerSystem = 0.05f;

}  // namespace

void ShockWave::describe(Type<ShockWave>& description) { DESCRIBE_FIELDS(description, scaleableParticles); }

void ShockWave::init(float bulletForce, float hitDamage, DamageType damageType, HealthType healthType, float radius,
                     float time) {
    // For a radius of 10 in 2 seconds the first system moves at 5, the second at 4.75 and the
    // third at 4.5. A time of 0 gives speed 0 rather than a division by zero.
    const float speed = time > 0 ? radius / time : 0;
    for (std::size_t i = 0; i < scaleableParticles.size(); ++i) {
        scaleableParticles[i]->speed = speed * (1 - kLagPerSystem * static_cast<float>(i));
        scaleableParticles[i]->lifetime = time;
    }
    damage = hitDamage;
    BulletForce = bulletForce;
    _damageType = damageType;
    type = healthType;
    object().setLocalScale(startScale);
    // Linear growth keeps a constant pace, as the particles do.
    tween(this).scaleTo(radius).seconds(time).ease(Ease::Linear).then({this, &ShockWave::OnComplete});
}

void ShockWave::onTriggerEnter(Collider& other) { collidedWith(other.object()); }

void ShockWave::onCollisionEnter(const Collision& collision) { collidedWith(collision.object()); }

void ShockWave::collidedWith(SceneObject& obj) {
    const Ref<HealthHandler> health = obj.find<HealthHandler>();
    // Objects without health, units of the spared side and the dead are passed over.
    if (!health || health->type == type || health->isDead()) return;
    BulletForce = std::max(BulletForce, 1.0f);
    const Vec3 force = object().forward() * BulletForce * Utils::FORCE_LOW;
    health->getHit(force, getDmgModifier(obj) * damage, _damageType, {}, false, "");
}

}  // namespace corvane
