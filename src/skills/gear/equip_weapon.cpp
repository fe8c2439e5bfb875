/*
 * Gives the target the weapon from its configuration as soon as the item is activated, then
 * switches the item off; deactivate takes the same path with the default weapon.
 */
#include "skills/gear/equip_weapon.h"

#include "combat/attack/shooting_handler.h"
#include "engine/scene/describe.h"
#include "level/session/level_controller.h"
#include "skills/weapons/weapon_config.h"

namespace corvane {

void EquipWeapon::describe(Type<EquipWeapon>& type) {
    type.base<Activatable>();
    DESCRIBE_FIELDS(type, weaponId, target);
}

void EquipWeapon::activate(float end) {
    Activatable::activate(end);
    changeTargetWeapon(weaponId);
}

void EquipWeapon::changeTargetWeapon(WeaponIds id) {
    // Once found, the hero is kept as the target for later calls on this item.
    if (!target) target = LevelController::Instance()->player;
    if (const Ref<ShootingHandler> gun = target->find<ShootingHandler>()) {
        gun->equipWeapon(WeaponConfig::getSpecs(id));
    } else {
        Debug::LogWarning("No ShootingHandler set for " + target->name());
    }
    object().setActive(false);
}

}  // namespace corvane
