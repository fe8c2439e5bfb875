/*
 * Gives each skill, upgrade type and category a named reference field, and offers lookup by string
 * through dictionaries built from those fields. Loading the asset runs `initialize`, so the fields
 * have to be filled before that and the dictionaries are of use only after it. `PlayerSkillsData`
 * walks `SkillsDictionary` to decide what a character owns.
 */
#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "skills/catalogue/skill.h"

namespace corvane {

/// The catalogue of every skill, upgrade type and category.
class CorvaneSkills : public Asset {
public:
    static void describe(Type<CorvaneSkills>& type);

    /// Rebuilds the two dictionaries, in the order of the fields. Throws when an id occurs twice.
    void initialize();

    AssetRef<Skill> PassiveDamageAbsorbtion, PassiveLifeLeech, PassiveHealthRegeneration,
        PassiveLowHealthDamageIncrease, PassiveMeleeDamageReturn, PassiveFasterObjectiveCompletion;
    // `PlayerSkillsData` finds the class skill through the class table of `GameData`, not through
    // these fields.
    AssetRef<Skill> PlayerClassSkillLight, PlayerClassSkillStandard, PlayerClassSkillHeavy;
    AssetRef<Skill> RobotSkillLight, RobotSkillStandard, RobotSkillHeavy;
    AssetRef<Skill> PassiveInvincibility, PassiveGuardian, PassiveFortified, PassiveAdrenalineRush, PassiveRunner,
        PassiveJogger, PassiveTechnician, PassiveStronghold;
    AssetRef<Skill> PassiveFasterMovementLight, PassiveFasterMovementStandard, PassiveFasterMovementHeavy;
    AssetRef<Skill> PassiveDecreaseItemsCooldownLight, PassiveDecreaseItemsCooldownStandard,
        PassiveDecreaseItemsCooldownHeavy;
    AssetRef<Skill> PassiveKeeper;

    AssetRef<Skill> Grenade, HealthPack, OrbitalStrike, Turret, Charge, Minefield, FreezingGrenade, EnergyTurret,
        Stimpack, HomingNeedle, RobotDecoy, AssistantDrone, SpaceSword, SpaceHammer, HomingMissiles;

    AssetRef<Skill> AssaultRifle, Flamethrower, Shotgun, HandCannon, LaserGun, TeslaGun, MachineGun, EnergyShotgun,
        RayGun, PlasmaEmitter, PulseCarbine, TigerGun, DragonGun;

    // These are the keys for `Skill::GetSkillValue`. Asking a skill for a type that it lacks gives
    // 0 there, but 1 in `GetSkillValueWithUpgrade`.
    AssetRef<SkillUpgradeType> DamageIncreaseUpgrade, HealIncreaseUpgrade, CooldownUpgrade, FasterHealingUpgrade,
        RadiusIncreaseUpgrade, ArmourIncreaseUpgrade, StrikesIncreaseUpgrade, CountIncreaseUpgrade,
        DurationIncreaseUpgrade, SpeedIncreaseUpgrade, FreezeDurationUpgrade, MissileCountIncreaseUpgrade,
        IncreasedHealthUpgrade, FasterMovementUpgrade, DecreaseItemsCooldownUpgrade, ShieldRegenerationUpgrade,
        InvincibilityUpgrade, WeaponRange, WeaponDamage, WeaponOverheat;

    // The category's `ResourcePrefix` begins the remote resource name of each skill that refers to
    // it.
    AssetRef<SkillCategory> ActiveSkill, PassiveSkill, WeaponSkill;

    // The keys serve as profile ids: `PlayerSkillsData` passes them to `GameData::getSkillLevel`
    // and looks up the ids of a bot's record here.
    OrderedMap<std::string, AssetRef<Skill>> SkillsDictionary;
    /// Weapons and gear by the name of their `WeaponIds` or `SkillIds` row.
    OrderedMap<std::string, AssetRef<Skill>> SkillAssociatedSpecsIdDictionary;

private:
    // An id that occurs twice therefore makes the load of this asset throw.
    void onLoad() override { initialize(); }
};

/// The hub's catalogue.
const CorvaneSkills& skillCatalogue();

}  // namespace corvane
