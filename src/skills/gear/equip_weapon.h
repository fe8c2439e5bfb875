#pragma once

#include "skills/gear/activatable.h"
#include "skills/weapons/weapon_ids.h"

namespace corvane {

/// A gear item that hands over another weapon, and is gone at once.
class EquipWeapon : public Activatable {
public:
    static void describe(Type<EquipWeapon>& type);

    std::vector<Vec3> getSpawnPosition() override { return {Vec3::zero()}; }
    void activate(float end) override;
    void deactivate() override { changeTargetWeapon(WeaponIds::WEAPON_PLAYER_DEFAULT); }

private:
    void changeTargetWeapon(WeaponIds id);

    WeaponIds weaponId = WeaponIds::WEAPON_PLAYER_DEFAULT;
    /// None for the hero.
    Ref<SceneObject> target;
};

}  // namespace corvane
