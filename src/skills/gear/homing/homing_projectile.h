#pragma once

#include <string_view>

#include "combat/projectiles/hit_effect.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class HealthHandler;
class PlayerSpawned;
class Skill;

/// What the homing missile and the needle share: they fly level, turn at a limited rate towards a hostile unit, and
/// circle near their owner without one. The `PlayerSpawned` beside them knows the owner.
class HomingProjectile : public Component {
public:
    static void describe(Type<HomingProjectile>& type);

protected:
    HomingProjectile(std::string_view remoteId, std::string_view source) : gearRemoteId(remoteId), sourceId(source) {}

    void onCreate() override;
    void onDestroy() override { _hitFx.discard(); }

    Ref<SceneObject> owner() const;
    /// Looks near itself, then near its owner. It keeps its target when it finds none.
    void findTarget();
    bool hasLiveTarget() const;
    bool isTargetDead() const;
    /// The point that it circles while it has nothing to chase.
    Vec3 restingPoint(float distanceFromOwner) const;
    /// One physics step.
    void flyTowards(Vec3 aimPoint, float speed);
    void hit(HealthHandler& victim, float amount) const;
    void showHit() const { _hitFx.showAt(object().position()); }

    /// Degrees a second, as a chase begins.
    float AngularSpeed = 15;

    Ref<SceneObject> target;
    float currentAngularSpeed = 0;
    float damage = 0;

private:
    Ref<ParticleSystem> HitFxPrefab;
    AssetRef<Skill> DamageUpgrade;

    std::string_view gearRemoteId;
    std::string_view sourceId;
    Ref<PlayerSpawned> playerSpawned;
    Ref<HealthHandler> targetHealthHandler;
    Vec3 direction = Vec3::forward();
    HitEffect _hitFx;
};

}  // namespace corvane
