/*
 * Ties a drone to one patient: SetTarget() starts the chase and a healing loop, and the late
 * update ends the drone when the patient goes.
 */
#include "enemies/kinds/healing_drone_ai.h"

#include "combat/health/health_handler.h"
#include "combat/movement/target_chase_handler.h"
#include "engine/scene/describe.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

constexpr float kHealAmount = 5;

}  // namespace

void HealingDroneAI::describe(Type<HealingDroneAI>& type) { DESCRIBE_FIELDS(type, particlesTransform); }

void HealingDroneAI::SetTarget(Ref<SceneObject> target) {
    healingTarget = target->find<HealthHandler>();
    find<TargetChaseHandler>()->setTarget(target);
    // Without this, a second SetTarget() would leave two loops healing the new patient at double
    // rate.
    healing.stop();
    healing = start(heal());
}

Routine HealingDroneAI::heal() {
    while (healingTarget) {
        healingTarget->getHit({}, -kHealAmount, DamageType::TYPE_HEAL, {}, false, "");
        co_await WaitUtils::General::WaitFor500Ms;
    }
}

void HealingDroneAI::onLateUpdate() {
    // A drone with no patient also dies here, so SetTarget() has to come before its first late
    // update.
    if (!healingTarget || !healingTarget->object().isActive()) return find<HealthHandler>()->kill();
    if (particlesTransform) particlesTransform->lookAt(healingTarget->object().position());
}

}  // namespace corvane
