#pragma once

#include "combat/attack/clipped_beam.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace corvane {

class HealthHandler;
class ParticleSystem;
class ShootingHandler;

/// On the model of a gun with heat: the flame or beam that shows while its character fires. It is only a look; the
/// gun's projectiles do the damage.
class WeaponEffectHandler : public Component {
public:
    static void describe(Type<WeaponEffectHandler>& type);

    /// The beam stays off until it is bound to a character.
    void setShootingHandler(Ref<ShootingHandler> shooter);
    void setRange(float range) { _beam.setMaxDistance(range); }

private:
    void onCreate() override;
    void onUpdate() override;
    void onDisable() override { hide(); }
    void onDestroy() override;

    bool isFiring() const;
    Vec3 aimDirection() const;
    void followAim();
    void hide();

    Ref<SceneObject> shootingEffect;
    Ref<ParticleSystem> particleSystem;

    Ref<ShootingHandler> shootingHandler;
    Ref<HealthHandler> healthHandler;
    ClippedBeam _beam;
    LayerMask _raycastMask;
};

}  // namespace corvane
