/*
 * Holds a mech that leaves a pilot behind when it dies, and a larger one that adds a charged laser
 * strike. For the larger one _laserTarget is the switch: while it is set, onUpdate() runs the
 * laser in place of the base update, and endLaser() hands control back. clearLaser() also restarts
 * the cooldown, which is why start, reset and the end of a laser all go through it.
 */
#include "enemies/kinds/mech_ai.h"

#include "combat/attack/shooting_handler.h"
#include "combat/health/health_handler.h"
#include "combat/pooled_effects.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/describe.h"
#include "state/config/pool_config.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

constexpr float kLaserAimTolerance = 2.5f;
constexpr float kFullBeamWidth = 0.1f;
constexpr float kFullRingRadius = 3;
constexpr float kRingHeight = 0.25f;

}  // namespace

void PilotedMechAI::describe(Type<PilotedMechAI>& type) { type.base<AIHandler>(); }

void PilotedMechAI::kill() {
    // Read before the base class handles the death, so the pilot appears where the mech fell
    // whatever that call does to the object.
    const Vec3 wreck = object().position();
    AIHandler::kill();
    GameData& hub = *GameData::Instance();
    if (hub.getSessionPlanet() == PlanetIds::PLANET_BASE) return;
    ensurePool(PoolIds::POOLED_MECH_PILOT);
    // The spawn count goes up only if the pool really supplied a pilot.
    if (placeFromPool(PoolIds::POOLED_MECH_PILOT, wreck)) hub.IncreaseEnemySpawnCount();
}

void BigMechAI::describe(Type<BigMechAI>& type) {
    type.base<PilotedMechAI>();
    DESCRIBE_FIELDS(type, laserAttackCooldown, laserAttackDelay, laserExplosion, primaryLineRenderer,
                    secondaryLineRenderer, secondaryLinePoints);
}

void BigMechAI::onStart() {
    PilotedMechAI::onStart();
    primaryLineRenderer->object().setActive(true);
    secondaryLineRenderer->object().setActive(true);
    // Stamps the current time, so the first laser has to wait for a full cooldown.
    clearLaser();
    _shootingHandler = find<ShootingHandler>();

    PoolConfig::addOnDemand(laserExplosion);
    // Creating an explosion now spares the frame in which the first one goes off.
    if (const Ref<SceneObject> explosion = PoolConfig::getFromPool(laserExplosion)) explosion->setActive(false);
}

void BigMechAI::reset() {
    PilotedMechAI::reset();
    clearLaser();
}

void BigMechAI::onUpdate() {
    if (isReadyForLaser()) startLaser();
    if (!_laserTarget) return PilotedMechAI::onUpdate();

    const float elapsed = Time::now() - _laserStamp;
    // Time is tested before death, so a mech that dies just as the charge completes still sets off
    // its explosion.
    if (elapsed > laserAttackDelay) {
        placeFromPool(laserExplosion, *_laserTarget);
        // The base update is skipped during a laser, so a death has to be caught here. The laser
        // is ended first, which hides the beam and the ring before the mech is killed.
        endLaser();
    } else if (_healthHandler->isDead()) {
        endLaser();
        kill();
    } else {
        // The charge grows from 0 to 1. With a delay of 2 seconds, half a second gives 0.25: a
        // beam 0.025 wide and a ring of radius 0.75.
        drawLaser(inverseLerp(0.0f, laserAttackDelay, elapsed));
    }
}

bool BigMechAI::isReadyForLaser() const {
    // startLaser() uses the target without a test of its own and relies on the one made here.
    return !_attackHandler->isAttacking() && _attackHandler->getTarget() &&
           Time::now() - _laserStamp > laserAttackCooldown && _attackHandler->getCurrentAngle() < kLaserAimTolerance;
}

void BigMechAI::startLaser() {
    _laserStamp = Time::now();
    // A copy of the position, so the mark does not follow a target that walks out of the ring.
    _laserTarget = _attackHandler->getTarget()->position();
    SceneObject& turret = *_attackHandler->rotatedTransform;
    turret.lookAlong((*_laserTarget - turret.position()).flat());
    stopAnimation();
    setFighting(false);
    primaryLineRenderer->positions = {_shootingHandler->bulletSpawn->position(), *_laserTarget};
    primaryLineRenderer->setEnabled(true);
    secondaryLineRenderer->setEnabled(true);
}

void BigMechAI::drawLaser(float charge) {
    primaryLineRenderer->setWidth(kFullBeamWidth * charge);
    secondaryLineRenderer->positions =
        Utils::getCirclePoints(*_laserTarget + Vec3::up() * kRingHeight, kFullRingRadius * charge, secondaryLinePoints);
}

// The animation that the laser froze stays frozen.
void BigMechAI::endLaser() {
    clearLaser();
    setFighting(true);
}

void BigMechAI::clearLaser() {
    _laserStamp = Time::now();
    _laserTarget.reset();
    primaryLineRenderer->setEnabled(false);
    secondaryLineRenderer->setEnabled(false);
}

}  // namespace corvane
