/*
 * Turns the frog toward a target and deals its blow and breath damage to `TYPE_FRIENDLY` units.
 * The turning routines work frame by frame, the damage methods once per call. Nothing is kept
 * between calls.
 */
#include "enemies/boss/frog/frog_behaviour_helper.h"

#include "combat/health/health_handler.h"
#include "level/session/level_info.h"
#include "state/utils.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

constexpr float kBlowDistance = 3;
constexpr float kBlowRadius = 6;

}  // namespace

Routine FrogBehaviourHelper::RotateTowardTargetRoutine(Ref<SceneObject> toRotate, Ref<SceneObject> rotateToward,
                                                       float speed, float acceptLevel) {
    while (toRotate && rotateToward) {
        // Level, since no turning would ever face a hero who lies right under the frog's chin.
        const Vec3 wanted = (rotateToward->position() - toRotate->position()).flat().normalized();
        if (wanted == Vec3::zero() || dot(toRotate->forward(), wanted) > acceptLevel) break;
        // Facing +z with the target toward +x, the cross product's y is -1, so the turn is
        // positive, toward +x.
        const float way = cross(wanted, toRotate->forward()).y < 0 ? 1 : -1;
        toRotate->turnBy({0, way * speed * Time::delta(), 0});
        co_await endOfFrame();
    }
}

Routine FrogBehaviourHelper::keepFacing(Ref<SceneObject> toRotate, Ref<SceneObject> rotateToward) {
    while (true) {
        co_await RotateTowardTargetRoutine(toRotate, rotateToward);
        // This pause is needed: a turn that is already done returns without waiting a frame, and
        // the loop would then spin without end.
        co_await WaitUtils::General::WaitFor100Ms;
    }
}

void FrogBehaviourHelper::applyDamage(const SceneObject& parent, float dmg, Ref<SceneObject> attacker) {
    // With its centre 3 ahead and a radius of 6, the circle reaches from 3 behind `parent` to 9
    // ahead. The shove points away from `parent`, not from the circle's centre.
    const Vec3 origin = parent.position();
    for (const ObjectInfo& unit :
         LevelInfo::Instance()->getObjectsInArea(origin + parent.forward() * kBlowDistance, kBlowRadius)) {
        if (!unit.isOfType(HealthType::TYPE_FRIENDLY)) continue;
        unit.healthHandler->hurt(dmg, attacker, (unit.obj->position() - origin).normalized() * Utils::FORCE_MEDIUM);
    }
}

void FrogBehaviourHelper::applyBreathDamage(Ref<SceneObject> parent, float interval, Ref<SceneObject> flameParticles,
                                            float coneAngle, float coneLength, float damagePerSecond) {
    if (!flameParticles) return;
    for (const ObjectInfo& unit :
         LevelInfo::Instance()->GetObjectsInConeWithHealthHandler(*flameParticles, coneAngle, coneLength)) {
        // At an interval of 0.1 seconds and 20 damage a second, one call deals 2.
        if (unit.isOfType(HealthType::TYPE_FRIENDLY)) unit.healthHandler->hurt(interval * damagePerSecond, parent);
    }
}

}  // namespace corvane
