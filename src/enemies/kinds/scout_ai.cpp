/*
 * Runs a scout through three phases: a slow neutral patrol, a countdown, and a hostile fight. A
 * look that finds the hero, or a hit by a known attacker, stamps the time. While that stamp is
 * set, updates fill the indicator instead of looking, and a full indicator raises the alarm. The
 * stamp and the completed flag together decide which phase runs, and a reset clears both.
 */
#include "enemies/kinds/scout_ai.h"

#include "combat/attack/attack_handler.h"
#include "combat/health/health_handler.h"
#include "combat/hero/character_traits.h"
#include "combat/movement/target_chase_handler.h"
#include "combat/unit_shape.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "skills/weapons/weapon_config.h"

namespace corvane {
namespace {

constexpr float kSecondsBetweenLooks = 0.2f;
constexpr float kPatrolSlowdown = 3;
constexpr float kNearestWatch = 11;
constexpr float kFarthestWatch = 13;
constexpr float kMeleeDistance = 1;
constexpr float kShootingDistance = 7;
constexpr int kShortestPatrolLeg = 15;
constexpr int kPatrolLegLimit = 30;

// The sign is drawn apart from the length, so each axis moves by at least 15 units and no patrol
// point lies right beside the scout.
float drawPatrolLeg() {
    const auto length = static_cast<float>(Random::range(kShortestPatrolLeg, kPatrolLegLimit));
    return Random::value() < 0.5f ? -length : length;
}

}  // namespace

void ScoutAI::describe(Type<ScoutAI>& type) {
    type.base<AIHandler>();
    DESCRIBE_FIELDS(type, scoutingAngle, scoutingDistance, scoutTimeSeconds, scoutIndicator, scoutIndicatorFill,
                    healthIncreaseModifier, detectSound, alarmSound);
    DESCRIBE_STATE(type, _scoutingComplete);
}

void ScoutAI::onStart() {
    AIHandler::onStart();
    _player = levelHero();
    // The normal values have to be stored before the patrol starts, since it derives its speed and
    // health from them.
    _normalSpeed = _movementHandler->speed;
    _normalHealth = _healthHandler->getMaxHealth();
    hasStartedScouting = true;
    beginPatrol();
}

void ScoutAI::reset() {
    countNewLife();
    // Before onStart has run there are no normal values to restore, so a reset that early only
    // counts the life.
    if (hasStartedScouting) beginPatrol();
}

void ScoutAI::beginPatrol() {
    _scoutedTimestamp.reset();
    _scoutingComplete = false;
    _healthHandler->setMaxHealth(_normalHealth);
    _healthHandler->type = HealthType::TYPE_NEUTRAL;
    scoutIndicatorFill->setFillAmount(0);
    scoutIndicator->setActive(false);
    // Derived from the stored speed rather than the current one, so repeated patrols do not slow
    // it further: 6 gives 2 every time.
    _movementHandler->speed = _normalSpeed / kPatrolSlowdown;
    _movementHandler->setTarget(Ref<SceneObject>());
    keepDistance(kNearestWatch, kFarthestWatch);
    _attackHandler->setEnabled(false);
}

void ScoutAI::keepDistance(float nearest, float farthest) {
    TargetChaseHandler& chaser = *find<TargetChaseHandler>();
    chaser.minDistance = nearest;
    chaser.maxDistance = farthest;
}

void ScoutAI::onUpdate() {
    AIHandler::onUpdate();
    if (!object().isActive() || _scoutingComplete) return;
    if (_scoutedTimestamp) {
        countDown();
    } else if (Time::now() - _lastTargetCheckStamp > kSecondsBetweenLooks) {
        findTarget();
    }
}

void ScoutAI::findTarget() {
    _lastTargetCheckStamp = Time::now();
    // Once the scout is alerted, the base class chooses targets; the look and the patrol points
    // below belong to the patrol alone.
    if (_scoutingComplete || _scoutedTimestamp) return AIHandler::findTarget();

    if (_player && seesHero()) {
        beginCountdown();
        _movementHandler->movementVector.reset();
        _movementHandler->setTarget(_player);
        playSound(detectSound);
    }
    // A leg under way is kept. The next one starts from where the scout stands, so the patrol
    // drifts.
    if (!_movementHandler->hasTarget()) {
        _movementHandler->setTarget(object().position() + Vec3{drawPatrolLeg(), 0, drawPatrolLeg()});
    }
}

bool ScoutAI::seesHero() const {
    const Vec3 toHero = _player->position() - object().position();
    // Height is ignored here, and half the width counts to either side: a view of 90 degrees
    // reaches less than 45 each way.
    if (angle(toHero.flat(), object().forward().flat()) >= scoutingAngle / 2) return false;
    const Vec3 eye = getCenter();
    const std::optional<CastHit> hit = Physics::raycast({eye, centerOf(*_player) - eye}, scoutingDistance);
    return hit && hit->object().isInside(*_player);
}

void ScoutAI::attackedBy(Ref<SceneObject> attacker) {
    AIHandler::attackedBy(attacker);
    // A later hit neither restarts the countdown nor shows the indicator again, because the stamp
    // stays set after the alarm.
    if (attacker && !_scoutedTimestamp) beginCountdown();
}

void ScoutAI::beginCountdown() {
    _scoutedTimestamp = Time::now();
    scoutIndicator->setActive(true);
}

void ScoutAI::countDown() {
    _movementHandler->speed = _normalSpeed;
    // One second into a countdown of four fills a quarter. A time of zero counts as full and
    // raises the alarm at once, without dividing by zero.
    const float fill = scoutTimeSeconds > 0 ? (Time::now() - *_scoutedTimestamp) / scoutTimeSeconds : 1;
    scoutIndicatorFill->setFillAmount(fill);
    if (fill < 1) return;
    playSound(alarmSound);
    scoutingFinished();
}

void ScoutAI::scoutingFinished() {
    // Set before the search below, so that findTarget goes to the base class even when no
    // countdown came first.
    _scoutingComplete = true;
    // Without a lower bound on its distance, it would never count as having reached a patrol point.
    _movementHandler->movementVector.reset();
    findTarget();
    _attackHandler->setEnabled(true);
    _healthHandler->increaseMaxHealth(healthIncreaseModifier);
    _healthHandler->type = HealthType::TYPE_HOSTILE;
    keepDistance(TargetChaseHandler::kNoBound,
                 _attackHandler->getSpecs().isMeleeAttack ? kMeleeDistance : kShootingDistance);
    scoutIndicator->setActive(false);
}

}  // namespace corvane
