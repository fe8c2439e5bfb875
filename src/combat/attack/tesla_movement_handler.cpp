#include "combat/attack/tesla_movement_handler.h"

#include "combat/attack/tesla_beam_handler.h"
#include "combat/projectiles/bullet_handler.h"
#include "engine/scene/describe.h"
#include "skills/weapons/weapon_config.h"

namespace corvane {
namespace {

constexpr int kForkTargets = 5;

}  // namespace

void TeslaMovementHandler::describe(Type<TeslaMovementHandler>& type) {
    type.base<AimedMovementHandler>();
    DESCRIBE_FIELDS(type, mainBeam);
}

// Once for each projectile object, so a pooled shot keeps the damage of its first flight.
void TeslaMovementHandler::onStart() {
    AimedMovementHandler::onStart();
    const WeaponSpecs* gun = WeaponConfig::getSpecs(WeaponIds::WEAPON_PLAYER_TESLA_GUN);
    const Ref<BulletHandler> shot = find<BulletHandler>();
    if (mainBeam) mainBeam->setBeamParams(shot ? shot->damage : 0, gun ? gun->radius : 0, kForkTargets);
}

void TeslaMovementHandler::setTarget(Vec3 point) {
    AimedMovementHandler::setTarget(point);
    object().lookAt(point);
}

}  // namespace corvane
