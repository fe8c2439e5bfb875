/*
 * Calls one helper drone to the boss and makes sure there is not a second while the first lives.
 * The drone is kept between uses: a dead one is brought back, and a new one is made only when the
 * reference is empty.
 */
#include "enemies/boss/summons/spawn_healing_drone_action.h"

#include "enemies/boss/summons/summoning.h"
#include "enemies/kinds/healing_drone_ai.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace corvane {
namespace {

constexpr Vec3 kDroneOffset{6, 0, 0};
constexpr float kGrowthSeconds = 0.4f;
constexpr float kGrowthDelay = 0.02f;

}  // namespace

void SpawnHealingDroneAction::describe(Type<SpawnHealingDroneAction>& type) {
    DESCRIBE_FIELDS(type, TeleportEffect, DroneTemplate);
}

void SpawnHealingDroneAction::onStart() {
    if (!DroneTemplate) return giveUp("it has no DroneTemplate");
    // One that is only switched off is still there, and is not called again.
    if (!drone || isDead(*drone)) callDrone();
    callActionEnded();
}

void SpawnHealingDroneAction::callDrone() {
    // Turning the fixed offset about the vertical gives a random point 6 from the boss, at his own
    // height.
    const Vec3 point = boss().position() + Quat::angleAxis(Random::range(0.0f, 360.0f), Vec3::up()) * kDroneOffset;
    if (!drone) drone = instantiate(DroneTemplate);
    summonAt(*drone, point, TeleportEffect);
    drone->find<HealingDroneAI>()->SetTarget(&boss());
    // Shrunk to nothing first, so that it pops up to a scale of exactly 1, whatever the template's
    // was.
    drone->setLocalScale({});
    tween(drone).scaleTo(1).seconds(kGrowthSeconds).ease(Ease::OutBack).delay(kGrowthDelay);
}

}  // namespace corvane
