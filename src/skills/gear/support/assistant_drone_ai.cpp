/*
 * Runs a loop, started on enabling, that picks a destination, tumbles the model and fires at a
 * hostile in range, then waits a second. Movement is left to the chase handler, which gets a
 * target and a distance band from here. Pickups are collected apart from the loop, on every
 * update. The owner comes from `PlayerSpawned` and is asked for anew each time, as it may be none.
 */
#include "skills/gear/support/assistant_drone_ai.h"

#include "combat/attack/attack_handler.h"
#include "combat/movement/target_chase_handler.h"
#include "combat/pooled_effects.h"
#include "combat/projectiles/bullet_handler.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "level/pickups/collectible_handler.h"
#include "skills/catalogue/skill.h"
#include "skills/gear/gear_damage.h"
#include "skills/gear/player_spawned.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

constexpr float kPickupsAroundSelf = 5;
constexpr float kPickupsAroundOwner = 12;
constexpr float kPickupDistance = 0.5f;
constexpr float kWanderSpread = 5;
constexpr float kWanderNearest = 3;
constexpr float kWanderFarthest = 4;

constexpr float kZapRange = 9;
constexpr int kBoltsPerZap = 3;
constexpr float kDegreesBetweenBolts = 15;
constexpr float kBoltSpeed = 8;
constexpr float kBoltStartDistance = 0.7f;
constexpr float kBoltHeight = 0.5f;

float someQuarterTurns() { return 90 * static_cast<float>(Random::range(0, 4)); }

}  // namespace

void AssistantDroneAI::describe(Type<AssistantDroneAI>& type) { DESCRIBE_FIELDS(type, ModelTransform, DroneSkill); }

void AssistantDroneAI::onCreate() {
    playerSpawned = find<PlayerSpawned>();
    targetChaseHandler = find<TargetChaseHandler>();
    // Worked out once here; every later bolt carries this value.
    damage = gearDamage(*DroneSkill, "Gear_AssistantDrone");
    ensurePool(PoolIds::POOLED_ELECTRIC_BULLET);
}

void AssistantDroneAI::onUpdate() { CollectibleHandler::CollectCollectiblesCloseToObject(object()); }

Routine AssistantDroneAI::think() {
    while (true) {
        chooseDestination();
        rotateMesh();
        const Ref<SceneObject> target = nearestHostile(object().position(), kZapRange, playerSpawned->getOwner());
        if (target) generateElectricDischarge(*target, kBoltsPerZap);
        co_await WaitUtils::General::WaitFor1000Ms;
    }
}

// Pickups within 5 of the drone come first, and those within 12 of the owner are a fallback.
// Without an owner the result may be none.
Ref<CollectibleHandler> AssistantDroneAI::findCollectible() const {
    const auto nearby = CollectibleHandler::GetCollectibleCloseToLocation(object().position(), kPickupsAroundSelf);
    const Ref<SceneObject> owner = playerSpawned->getOwner();
    if (nearby || !owner) return nearby;
    return CollectibleHandler::GetCollectibleCloseToLocation(owner->position(), kPickupsAroundOwner);
}

void AssistantDroneAI::chooseDestination() {
    TargetChaseHandler& mover = *targetChaseHandler;
    const Ref<CollectibleHandler> pickup = findCollectible();
    // A pickup is approached to 0.5, while a wander point is held at a distance of 3 to 4.
    mover.minDistance = pickup ? kPickupDistance : kWanderNearest;
    mover.maxDistance = pickup ? kPickupDistance : kWanderFarthest;
    if (pickup) {
        // Or it would first finish its way to the last wander point.
        mover.movementVector.reset();
        mover.setTarget(Ref<SceneObject>(&pickup->object()));
    } else if (const Ref<SceneObject> owner = playerSpawned->getOwner()) {
        // Up to 5 either way on both ground axes, so a corner of the square lies about 7 from the
        // owner. With neither pickup nor owner the mover keeps its former target.
        const Vec3 offset{Random::range(-kWanderSpread, kWanderSpread), 0,
                          Random::range(-kWanderSpread, kWanderSpread)};
        mover.setTarget(owner->position() + offset);
    }
}

void AssistantDroneAI::rotateMesh() {
    // The axes draw separately, and multiples of 90 let every turn end in a squared-up pose.
    const Vec3 turn{someQuarterTurns(), someQuarterTurns(), someQuarterTurns()};
    tween(ModelTransform).rotateTo(turn).local().ease(Ease::InOutSine);
}

void AssistantDroneAI::generateElectricDischarge(const SceneObject& target, int count) {
    const Vec3 here = object().position();
    const Ref<SceneObject> owner = playerSpawned->getOwner();
    const Ref<AttackHandler> shooter = owner ? owner->find<AttackHandler>() : nullptr;
    for (int i = 0; i < count; ++i) {
        // Centres the fan on the target: 3 bolts go at -15, 0 and 15 degrees. The division is in
        // floats, so 2 bolts would go at -7.5 and 7.5.
        const float degrees = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * kDegreesBetweenBolts;
        // Turning keeps the length, so the bolts aim at points as far away as the target.
        const Vec3 way = Quat::angleAxis(degrees, Vec3::up()) * (target.position() - here);
        const Vec3 from = (here + way.normalized() * kBoltStartDistance).withY(kBoltHeight);
        const Ref<SceneObject> shot = placeFromPool(PoolIds::POOLED_ELECTRIC_BULLET, from);
        // An empty pool ends the volley; bolts already placed fly on.
        if (!shot) return;

        BulletHandler& bolt = *shot->find<BulletHandler>();
        bolt.init(kBoltSpeed, 0, damage, DamageType::TYPE_DEFAULT, shooter, 0);
        bolt.overrideSourceType = DroneSkill->Id;
        bolt.isDamageFromGear = true;
        if (bolt.getMovementHandler()) bolt.setTarget(here + way + Vec3::up() * kBoltHeight);
    }
}

}  // namespace corvane
