/*
 * Deals damage to units in dangerous places, by a timed search around a zone or by trigger
 * contact, and passes it on to their health handlers.
 */
#include "combat/health/hazards.h"

#include "combat/health/health_handler.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "level/session/level_info.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

constexpr float kZoneRadius = 5;
constexpr float kPulseSeconds = 0.5f;

}  // namespace

void AreaDamage::describe(Type<AreaDamage>& type) { DESCRIBE_FIELDS(type, Duration, Damage); }

Routine AreaDamage::pulse() {
    const float startTime = Time::now();
    // The first pulse lands at once, even with a Duration of 0, and the time is checked only after
    // each wait.
    do {
        hurtFriendsNearby();
        co_await seconds(kPulseSeconds);
    } while (Time::now() - startTime <= Duration);
}

void AreaDamage::hurtFriendsNearby() {
    const Ref<LevelInfo> registry = LevelInfo::Instance();
    if (!registry) return;

    const Vec3 centre = object().position();
    for (const ObjectInfo& unit : registry->getObjectsInArea(centre, kZoneRadius)) {
        if (!unit.isOfType(HealthType::TYPE_FRIENDLY)) continue;
        const Vec3 push = (unit.obj->position() - centre).normalized() * Utils::FORCE_MEDIUM;
        // Damage is per second, so at 10 each half-second pulse takes 5.
        unit.healthHandler->hurt(Damage * kPulseSeconds, object(), push);
    }
}

void LaserHeatDamage::describe(Type<LaserHeatDamage>& type) { DESCRIBE_FIELDS(type, DamagePerSecond); }

void LaserHeatDamage::onStart() {
    const Ref<GameData> hub = GameData::Instance();
    // Without game data the configured damage holds unscaled.
    scaledDamagePerSecond = DamagePerSecond * (hub ? hub->getDamageDifficultyMultiplier() : 1);
}

void LaserHeatDamage::onTriggerStay(Collider& other) {
    if (!other.object().hasTag("Player")) return;
    if (const Ref<HealthHandler> health = other.find<HealthHandler>()) {
        // Spread over time: 20 per second and a step of 0.02 seconds take 0.4.
        health->hurt(scaledDamagePerSecond * Time::delta(), object());
    }
}

void ShieldFakeDamage::describe(Type<ShieldFakeDamage>& type) { DESCRIBE_FIELDS(type, shield); }

void ShieldFakeDamage::onTriggerEnter(Collider& other) {
    if (const Ref<HealthHandler> health = other.find<HealthHandler>()) {
        // Zero damage takes no health, but it still runs the attacked callback in getHit with the
        // shield as the attacker.
        health->hurt(0, shield);
    }
}

}  // namespace corvane
