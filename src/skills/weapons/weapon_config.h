#pragma once

#include <string>
#include <vector>

#include "combat/health/damage_type.h"
#include "skills/catalogue/skill.h"
#include "skills/weapons/weapon_ids.h"
#include "skills/weapons/weapons_attributes.h"
#include "state/config/list_config.h"

namespace corvane {

class PlayerSkillsData;

/// One weapon of a hero, enemy, turret or robot. `resourcePath` is its projectile, and all times are seconds.
struct WeaponSpecs : IListItem<WeaponIds> {
    static void describe(Type<WeaponSpecs>& type);

    /// What a character equips and then changes; the table's own rows never change.
    WeaponSpecs copy() const { return *this; }
    /// The character's absolute damage, range or overheat time with this weapon; 0 without skill data.
    float getUpgradeValue(const Skill::UpgradeType& skillUpgradeType, Ref<PlayerSkillsData> inSkillsData,
                          int levelOffset = 0) const;

    std::string weaponPrefabPath;
    bool isMeleeAttack = false;
    float damage = 0;
    DamageType damageType = DamageType::TYPE_DEFAULT;
    float damageMultiplier = 1;
    float deathmatchDamageMultiplier = 1;
    /// The time between two attacks.
    float firerate = 0;
    float range = 0;
    float radius = 0;
    std::string muzzleFlashPath;
    float muzzleFlashTime = 0;
    bool isWeaponWithMuzzleFlash = false;
    EPlayerClassType PlayerClass = EPlayerClassType::PLAYER_CLASS_STANDARD;
    /// What stands for the weapon in menus.
    AssetRef<Skill> WeaponSkill;
    float projectileSpeed = 0;
    float reloadTime = 0;
    int clipSize = 0;
    float bulletForce = 0;
    int nrOfBullets = 0;
    float overheatTime = 0;
    float overheatPause = 0;
    float pauseBeforeCooling = 0;
    float coolingTime = 0;
    std::vector<AssetRef<Skill>> WeaponUpgradeSkills;
    AssetRef<WeaponsAttributes> spreadOfFire;
    AssetRef<CurveSystem> heatedDamageMultiplier;
    AssetRef<CurveSystem> heatedScale;
    Gradient heatedColorGradient;
    bool fireWithDelay = false;
};

class WeaponConfig : public ListConfig<WeaponSpecs, WeaponIds> {
private:
    void onCreate() override;
};

}  // namespace corvane
