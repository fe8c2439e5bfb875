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

void TeslaMovementHandler::setTarget(Vec3 point) {
    AimedMovementHandler::setTarget(point);
    object().lookAt(point);
    // Every flight is aimed after it has been given its damage, and before the beam first strikes.
    const WeaponSpecs* gun = WeaponConfig::getSpecs(WeaponIds::WEAPON_PLAYER_TESLA_GUN);
    mainBeam->setBeamParams(find<BulletHandler>()->damage, gun ? gun->radius : 0, kForkTargets);
}

}  // namespace corvane
