#pragma once

#include <vector>

#include "combat/health/damage_type.h"
#include "combat/health/health_type.h"
#include "engine/scene/component.h"

namespace corvane {

class ParticleSystem;

/// A wave that grows from where it is put, hits each unit that it reaches, and then destroys itself.
class ShockWave : public Component {
public:
    static void describe(Type<ShockWave>& description);

    /// It spares the side `healthType`, and takes `time` seconds to reach the scale `radius`.
    void init(float bulletForce, float hitDamage, DamageType damageType, HealthType healthType, float radius,
              float time);
    virtual float getDmgModifier(const SceneObject& /*target*/) const { return 1; }
    virtual void collidedWith(SceneObject& obj);

private:
    void onCreate() override { startScale = object().localScale(); }
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;
    void OnComplete() { destroy(object()); }

    /// Their particles are made to keep up with the wave, each system a little behind the one before.
    std::vector<Ref<ParticleSystem>> scaleableParticles;

    DamageType _damageType = DamageType::TYPE_DEFAULT;
    HealthType type = HealthType::TYPE_HOSTILE;
    float damage = 0;
    float BulletForce = 0;
    Vec3 startScale = Vec3::one();
};

}  // namespace corvane
