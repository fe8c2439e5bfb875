/*
 * Keeps a needle flying at constant speed and varies its turn rate. That rate climbs during a
 * chase, is drawn anew at each trigger entry and drops while a collider is inside the trigger,
 * which together make it pass through a unit and come round again. A search routine looks for a
 * target once a second when there is none.
 */
#include "skills/gear/homing/homing_needle_ai.h"

#include "combat/health/health_handler.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "skills/gear/gear_damage.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

constexpr float kRestingDistance = 2;
/// Shares of `AngularSpeed`, between which the turn rate is drawn at each contact.
constexpr float kWidestSwing = 0.4f;
constexpr float kTightestSwing = 1.2f;
constexpr float kTurnLossFactor = 4;

}  // namespace

void HomingNeedleAI::describe(Type<HomingNeedleAI>& type) {
    type.base<HomingProjectile>();
    DESCRIBE_FIELDS(type, Speed);
}

void HomingNeedleAI::onEnable() {
    target = nullptr;
    currentAngularSpeed = AngularSpeed;
    start(search());
}

Routine HomingNeedleAI::search() {
    while (true) {
        if (!target) findTarget();
        co_await WaitUtils::General::WaitFor1000Ms;
    }
}

void HomingNeedleAI::onPhysicsStep() {
    isSlowedThisStep = false;
    // Unlike the missile it keeps chasing a target that has only been switched off.
    if (!target || isTargetDead()) return flyTowards(restingPoint(kRestingDistance), Speed);
    currentAngularSpeed += angularSpeedIncrease * Time::kPhysicsStep;
    flyTowards(target->position(), Speed);
}

void HomingNeedleAI::onTriggerEnter(Collider& other) {
    if (const Ref<HealthHandler> victim = hostileHealthOf(other.object(), owner())) {
        hit(*victim, damage);
        // findTarget leaves the old target when it finds nothing, so a dead one is dropped here
        // first.
        if (victim->isDead()) target = nullptr;
        showHit();
    }
    currentAngularSpeed = AngularSpeed * Random::range(kWidestSwing, kTightestSwing);
    findTarget();
}

void HomingNeedleAI::onTriggerStay(Collider&) {
    if (std::exchange(isSlowedThisStep, true)) return;
    // With an increase of 160 the loss is 640 a second, against the 160 that a chase gains: a net
    // fall of 480, down to 0 at the least.
    currentAngularSpeed =
        std::max(0.0f, currentAngularSpeed - kTurnLossFactor * angularSpeedIncrease * Time::kPhysicsStep);
}

}  // namespace corvane
