#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "state/config/pool_ids.h"

namespace corvane {

class HealthHandler;
class LineRenderer;
class ParticleSystem;
struct CastHit;

/// A bolt of lightning that hurts the first enemy in its way ten times a second. The main beam is a child of the tesla
/// gun's projectile and sticks to the muzzle. It forks from the enemy that it hits into chain beams, which together
/// deal its damage again and fork no further.
class TeslaBeamHandler : public Component {
public:
    static void describe(Type<TeslaBeamHandler>& type);

    /// `damage` is per hit, and `forkRadius` is measured from the enemy that is hit.
    void setBeamParams(float damage, float forkRadius, int maxForkTargets);
    /// The character whose muzzle and range the beam has, and who is named as its attacker.
    void setPlayer(Ref<SceneObject> character);

private:
    void onCreate() override;
    void onUpdate() override;
    void onDisable() override;

    bool followMuzzle();
    void checkHit();
    std::optional<CastHit> firstThingInTheWay() const;
    std::optional<CastHit> enemyShortOfMuzzle() const;
    void strike(HealthHandler& enemy);
    void showSparks(const SceneObject& enemy);
    void endAt(const SceneObject& obstacle);
    void draw();

    void reserveChainBeams();
    void forkFrom(SceneObject& enemy);
    void spawnChainBeam(SceneObject& enemy, Vec3 to, float damage);
    void hideChainBeamsFrom(int first);

    float width = 1;
    PoolIds electicity_effect = PoolIds::POOLED_ELECTRICITY_EFFECT;
    PoolIds tesla_effect = PoolIds::POOLED_TESLA_BEAM;

    Ref<LineRenderer> _lineRenderer;
    Ref<ParticleSystem> endParticle;
    Ref<SceneObject> _player;
    Ref<SceneObject> _playerBulletSpawn;
    float _damage = 1;
    float range = 0;
    float _length = 0;
    float _checkHitTime = 0;
    float _electricityEffectTime = 0;

    /// Both are none for a main beam.
    Ref<SceneObject> parentBeam;
    Ref<SceneObject> _forkedFrom;
    /// The first `_forkedTargets` of these are showing.
    std::vector<Ref<TeslaBeamHandler>> _chainBeam;
    int _forkedTargets = 0;
    int _maxForkTargets = 0;
    float _forkRadius = 5;
    bool isPoolCreated = false;
};

}  // namespace corvane
