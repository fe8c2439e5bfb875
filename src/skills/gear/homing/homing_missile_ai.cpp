/*
 * Flies a missile through two states, patrol and chase. Enabling it draws random patrol values and
 * starts two routines, one that looks for a target each second while there is no live one, and one
 * that limits its lifetime. The physics step reads the shared target and steers at it or at the
 * resting point, and the first contact with a hostile unit deals the damage and switches the
 * missile off.
 */
#include "skills/gear/homing/homing_missile_ai.h"

#include <cmath>

#include "combat/health/health_handler.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "level/session/level_info.h"
#include "shell/audio/audio_manager.h"
#include "skills/gear/gear_damage.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

constexpr float kRestingDistance = 1.5f;
constexpr float kWobbleShare = 0.25f;
/// Radians a second.
constexpr float kSlowestWobble = 3;
constexpr float kFastestWobble = 6;

}  // namespace

void HomingMissileAI::describe(Type<HomingMissileAI>& type) {
    type.base<HomingProjectile>();
    DESCRIBE_FIELDS(type, PatrolSpeedMin, PatrolSpeedMax, AttackSpeed, HitSound, MaximumLifetime, RangeDamageEnabled,
                    RangeDamageRadius, RangeDamageModifier);
}

void HomingMissileAI::onEnable() {
    target = nullptr;
    patrolSpeedRandomized = Random::range(PatrolSpeedMin, PatrolSpeedMax);
    sinParamChangeSpeed = Random::range(kSlowestWobble, kFastestWobble);
    start(search());
    start(expire());
}

Routine HomingMissileAI::search() {
    co_await WaitUtils::General::WaitFor500Ms;
    while (true) {
        if (!hasLiveTarget()) findTarget();
        co_await WaitUtils::General::WaitFor1000Ms;
    }
}

Routine HomingMissileAI::expire() {
    co_await seconds(MaximumLifetime);
    while (target && !hasLiveTarget()) co_await WaitUtils::General::WaitFor1000Ms;
    object().setActive(false);
}

void HomingMissileAI::onPhysicsStep() {
    sinParamChange += Time::kPhysicsStep;
    if (hasLiveTarget()) {
        // The turn rate grows with the chase: an AngularSpeed of 15 has become 45 after two
        // seconds.
        currentAngularSpeed += AngularSpeed * Time::kPhysicsStep;
        return flyTowards(target->position(), AttackSpeed);
    }
    // A lost target ends the chase, and the next one starts from the base turn rate again.
    target = nullptr;
    currentAngularSpeed = AngularSpeed;
    // The factor runs from 0.75 - 0.25 = 0.5 to 0.75 + 0.25 = 1, so a drawn speed of 6 varies
    // between 3 and 6.
    const float wobble = 1 - kWobbleShare + kWobbleShare * std::sin(sinParamChange * sinParamChangeSpeed);
    flyTowards(restingPoint(kRestingDistance), patrolSpeedRandomized * wobble);
}

void HomingMissileAI::onTriggerEnter(Collider& other) {
    SceneObject& struck = other.object();
    const Ref<HealthHandler> victim = hostileHealthOf(struck, owner());
    if (!victim) return;

    hit(*victim, damage);
    if (RangeDamageEnabled) splash(struck);
    showHit();
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->playSoundAttenuated(HitSound, struck);
    target = nullptr;
    object().setActive(false);
}

void HomingMissileAI::splash(const SceneObject& struck) const {
    for (const ObjectInfo& unit : LevelInfo::Instance()->getObjectsInArea(object().position(), RangeDamageRadius)) {
        if (unit.obj.get() == &struck) continue;
        if (const auto victim = hostileHealthOf(*unit.obj, owner())) hit(*victim, damage * RangeDamageModifier);
    }
}

}  // namespace corvane
