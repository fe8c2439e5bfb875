#include "combat/attack/tesla_movement_handler.h"

#include "combat/attack/tesla_beam_handler.h"
#include "combat/projectiles/bullet_handler.h"
#include "combat/unit_shape.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "skills/weapons/weapon_config.h"

namespace corvane {
namespace {

constexpr int kForkTargets = 5;

}  // namespace

void TeslaMovementHandler::describe(Type<TeslaMovementHandler>& type) {
    type.base<MovementHandler>();
    DESCRIBE_FIELDS(type, preventTargetLock, target, mainBeam);
}

void TeslaMovementHandler::onStart() {
    if (target) setTarget(target);
}

void TeslaMovementHandler::setTarget(Ref<SceneObject> newTarget) {
    if (newTarget) setTarget(centerOf(*newTarget));
    target = preventTargetLock ? nullptr : newTarget;
    _targetCollider = target ? target->find<Collider>() : nullptr;
}

void TeslaMovementHandler::setTarget(Vec3 point) {
    movementVector = point;
    // Every flight is aimed after it has been given its damage, and before the beam first strikes.
    const WeaponSpecs* gun = WeaponConfig::getSpecs(WeaponIds::WEAPON_PLAYER_TESLA_GUN);
    mainBeam->setBeamParams(find<BulletHandler>()->damage, gun ? gun->radius : 0, kForkTargets);
}

Vec3 TeslaMovementHandler::getDirectionVector() const {
    const std::optional<Vec3> goal = _targetCollider ? _targetCollider->bounds().center : movementVector;
    return goal ? (*goal - object().position()).normalized() : Vec3();
}

}  // namespace corvane
