/*
 * Lists the fields of a weapon row for the engine, adds up a weapon's skill upgrades, and blanks
 * the ranged settings of melee rows when the table is created.
 */
#include "skills/weapons/weapon_config.h"

#include "skills/classes/player_skills_data.h"

namespace corvane {
namespace {

/// Combat code tells a weapon without projectile, clip or heat by these values.
void clearRangedSettings(WeaponSpecs& row) {
    row.resourcePath.clear();
    row.muzzleFlashPath.clear();
    row.isWeaponWithMuzzleFlash = false;
    // Damage, firerate, range, radius and the overheat times are not touched here, so a melee row
    // keeps what was set for them.
    row.coolingTime = row.muzzleFlashTime = row.projectileSpeed = row.reloadTime = -1;
    row.clipSize = -1;
    row.bulletForce = 1;
    row.nrOfBullets = 0;
    row.spreadOfFire = {};
}

}  // namespace

void WeaponSpecs::describe(Type<WeaponSpecs>& type) {
    // The projectile's resourcePath is inherited, so it belongs to this base and not to the list
    // below.
    type.base<IListItem<WeaponIds>>();
    DESCRIBE_FIELDS(type, weaponPrefabPath, isMeleeAttack, damage, damageType, damageMultiplier,
                    deathmatchDamageMultiplier, firerate, range, radius, muzzleFlashPath, muzzleFlashTime,
                    isWeaponWithMuzzleFlash, PlayerClass, WeaponSkill, projectileSpeed, reloadTime, clipSize,
                    bulletForce, nrOfBullets, overheatTime, overheatPause, pauseBeforeCooling, coolingTime,
                    WeaponUpgradeSkills, spreadOfFire, heatedDamageMultiplier, heatedScale, heatedColorGradient,
                    fireWithDelay);
}

// Adds the values of those upgrade skills that have the asked type: two damage skills worth 10 and
// 5 give 15. The row's own damage is not part of the sum.
float WeaponSpecs::getUpgradeValue(const Skill::UpgradeType& skillUpgradeType, Ref<PlayerSkillsData> inSkillsData,
                                   int levelOffset) const {
    if (!inSkillsData) return 0;
    float sum = 0;
    for (const AssetRef<Skill>& skill : WeaponUpgradeSkills) {
        if (skill->HasUpgradeType(skillUpgradeType))
            sum += inSkillsData->getSkillValue(skill->Id, levelOffset, skillUpgradeType);
    }
    return sum;
}

void WeaponConfig::onCreate() {
    if (!claimInstance()) return;
    // The loop needs references, since clearing copies would leave the table as it was.
    for (WeaponSpecs& row : specs) {
        if (row.isMeleeAttack) clearRangedSettings(row);
    }
}

}  // namespace corvane
