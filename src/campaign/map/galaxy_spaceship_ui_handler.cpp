/*
 * Places the ship and keeps it in restless motion. Enabling it resets both rotations and starts
 * two endless routines: one tilts or rolls ShipContainer, the other swings RotationArm, each at
 * its own interval.
 */
#include "campaign/map/galaxy_spaceship_ui_handler.h"

#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace corvane {
namespace {

constexpr float kRollChance = 0.2f;
constexpr float kWidestTilt = 30;
constexpr float kShipTurnSeconds = 2.9f;
// Slightly longer than a turn of 2.9 seconds, so a tilt or roll ends before the next begins.
constexpr float kShipInterval = 3;
constexpr float kArmLowest = -20;
constexpr float kArmHighest = 5;
/// Each swing is replaced long before its end, which makes a slow, restless drift.
constexpr float kArmSwingSeconds = 4.9f;
constexpr float kArmInterval = 0.5f;

}  // namespace

void GalaxySpaceshipUIHandler::describe(Type<GalaxySpaceshipUIHandler>& type) {
    DESCRIBE_FIELDS(type, ShipContainer, RotationArm);
}

void GalaxySpaceshipUIHandler::ForceSetPosition(Vec3 targetPosition) {
    const bool isOnMap = targetPosition != Vec3{};
    object().setActive(isOnMap);
    if (isOnMap) object().setPosition(targetPosition);
}

void GalaxySpaceshipUIHandler::onEnable() {
    ShipContainer->setLocalRotation({});
    RotationArm->setLocalRotation({});
    start(rockShip());
    start(swayArm());
}

Routine GalaxySpaceshipUIHandler::rockShip() {
    while (true) {
        // About one move in five is a roll; the rest are tilts to a random angle of up to 30
        // degrees either way.
        if (Random::range(0.f, 1.f) > kRollChance) {
            const float tilt = Random::range(-kWidestTilt, kWidestTilt);
            tween(ShipContainer).rotateTo({0, 0, tilt}).local().seconds(kShipTurnSeconds).ease(Ease::OutBack);
        } else {
            // A full turn relative to the present angle, so the ship ends with the tilt it had.
            const float roll = Random::range(-1.f, 1.f) >= 0 ? 360 : -360;
            tween(ShipContainer).rotateBy({0, 0, roll}).local().seconds(kShipTurnSeconds).ease(Ease::InOutQuad);
        }
        co_await seconds(kShipInterval);
    }
}

Routine GalaxySpaceshipUIHandler::swayArm() {
    while (true) {
        const float angle = Random::range(kArmLowest, kArmHighest);
        tween(RotationArm).rotateTo({0, 0, angle}).local().seconds(kArmSwingSeconds).ease(Ease::InOutQuad);
        co_await seconds(kArmInterval);
    }
}

}  // namespace corvane
