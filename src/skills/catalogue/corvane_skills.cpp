/*
 * Holds the catalogue of skills and builds its two lookups. describe lists the fields, and
 * initialize walks those that refer to a skill, filing each under its id and, where it has one,
 * under its associated specs row. Both keys must be unique, and a duplicate stops the build with
 * an exception. Other code reaches the result through skillCatalogue.
 */
#include "skills/catalogue/corvane_skills.h"

#include <stdexcept>

#include "engine/data/fields_of_type.h"
#include "engine/scene/describe.h"
#include "state/game_data.h"

namespace corvane {

void CorvaneSkills::describe(Type<CorvaneSkills>& type) {
    // The order of the skills here is that of the dictionary, and so of the menus.
    DESCRIBE_FIELDS(type, PassiveDamageAbsorbtion, PassiveLifeLeech, PassiveHealthRegeneration,
                    PassiveLowHealthDamageIncrease, PassiveMeleeDamageReturn, PassiveFasterObjectiveCompletion,
                    PlayerClassSkillLight, PlayerClassSkillStandard, PlayerClassSkillHeavy, RobotSkillLight,
                    RobotSkillStandard, RobotSkillHeavy, PassiveInvincibility, PassiveGuardian, PassiveFortified,
                    PassiveAdrenalineRush, PassiveRunner, PassiveJogger, PassiveTechnician, PassiveStronghold,
                    PassiveFasterMovementLight, PassiveFasterMovementStandard, PassiveFasterMovementHeavy,
                    PassiveDecreaseItemsCooldownLight, PassiveDecreaseItemsCooldownStandard,
                    PassiveDecreaseItemsCooldownHeavy, PassiveKeeper);
    DESCRIBE_FIELDS(type, Grenade, HealthPack, OrbitalStrike, Turret, Charge, Minefield, FreezingGrenade, EnergyTurret,
                    Stimpack, HomingNeedle, RobotDecoy, AssistantDrone, SpaceSword, SpaceHammer, HomingMissiles);
    DESCRIBE_FIELDS(type, AssaultRifle, Flamethrower, Shotgun, HandCannon, LaserGun, TeslaGun, MachineGun,
                    EnergyShotgun, RayGun, PlasmaEmitter, PulseCarbine, TigerGun, DragonGun);
    DESCRIBE_FIELDS(type, DamageIncreaseUpgrade, HealIncreaseUpgrade, CooldownUpgrade, FasterHealingUpgrade,
                    RadiusIncreaseUpgrade, ArmourIncreaseUpgrade, StrikesIncreaseUpgrade, CountIncreaseUpgrade,
                    DurationIncreaseUpgrade, SpeedIncreaseUpgrade, FreezeDurationUpgrade, MissileCountIncreaseUpgrade,
                    IncreasedHealthUpgrade, FasterMovementUpgrade, DecreaseItemsCooldownUpgrade,
                    ShieldRegenerationUpgrade, InvincibilityUpgrade, WeaponRange, WeaponDamage, WeaponOverheat);
    DESCRIBE_FIELDS(type, ActiveSkill, PassiveSkill, WeaponSkill);
}

void CorvaneSkills::initialize() {
    // Cleared first, as a second call would otherwise meet its own entries and report them as
    // duplicates.
    SkillsDictionary.clear();
    SkillAssociatedSpecsIdDictionary.clear();
    for (const AssetRef<Skill>& skill : fieldsOfType<AssetRef<Skill>>(*this)) {
        // A field with no skill assigned is skipped.
        if (!skill) continue;
        // insert gives false for a key already present. The throw leaves both dictionaries filled
        // only up to this skill.
        if (!SkillsDictionary.insert(skill->Id, skill))
            throw std::runtime_error("the skill " + skill->Id + " occurs twice");

        const std::string& row = skill->AssociatedSpecsId;
        // Any number of skills may have no row, so an empty one is not filed and cannot clash.
        if (!row.empty() && !SkillAssociatedSpecsIdDictionary.insert(row, skill)) {
            throw std::runtime_error("two skills stand for " + row);
        }
    }
}

// Dereferenced unchecked: GameData and its skills must exist before the first call. The caller
// gets a reference to the shared catalogue, not a copy.
const CorvaneSkills& skillCatalogue() { return *GameData::Instance()->getSkills(); }

}  // namespace corvane
