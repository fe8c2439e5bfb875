/*
 * Backs four console commands for trying out equipment and fights. The two that give equipment
 * check the id, write the choice into the game data and then load the range through setUpRange;
 * the other two act on whatever is already loaded.
 */
#include "app/script/range_master.h"

#include "combat/attack/attack_handler.h"
#include "combat/health/health_handler.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "level/session/level_controller.h"
#include "skills/catalogue/skill.h"
#include "skills/gear/skill_config.h"
#include "skills/weapons/weapon_config.h"
#include "state/config/pool_config.h"
#include "state/game_data.h"

namespace corvane {

// Nothing here assigns the scene's name, so it has to come in through this description.
void RangeMaster::describe(Type<RangeMaster>& type) { DESCRIBE_FIELDS(type, scene); }

// The commands are bound to this component, and setUpRange loads a scene, so its object has to
// outlive the change.
void RangeMaster::onCreate() {
    object().keepAcrossScenes();
    ConsoleCommandManager::RegisterConsoleCommand("takeGun", {this, &RangeMaster::takeGun});
    ConsoleCommandManager::RegisterConsoleCommand("takeGear", {this, &RangeMaster::takeGear});
    ConsoleCommandManager::RegisterConsoleCommand("wound", {this, &RangeMaster::wound});
    ConsoleCommandManager::RegisterConsoleCommand("aim", {this, &RangeMaster::aim});
}

void RangeMaster::takeGun(const std::string& weaponId) {
    const std::optional<WeaponIds> id = parseEnum<WeaponIds>(weaponId);
    const WeaponSpecs* gun = id ? WeaponConfig::getSpecs(*id) : nullptr;
    // An id that does not parse ends here too, before the game data or the scene is touched.
    if (!gun || !gun->WeaponSkill) return Debug::LogError("The hero has no gun " + weaponId);

    GameData::Instance()->AddBoughtSkillId(gun->WeaponSkill->Id);
    // Unlike gear, a gun gets no step after the range is loaded, so the choice must be stored by
    // then.
    GameData::Instance()->setActiveWeapon(*id);
    setUpRange();
}

void RangeMaster::takeGear(const std::string& gearId) {
    const std::optional<SkillIds> id = parseEnum<SkillIds>(gearId);
    const SkillSpecs* gear = id ? SkillConfig::getSpecs(*id) : nullptr;
    if (!gear || !gear->skill) return Debug::LogError("The hero has no gear " + gearId);

    GameData::Instance()->AddBoughtSkillId(gear->skill->Id);
    GameData::Instance()->setActiveSkill(0, *id);
    setUpRange();
    SkillConfig::createPools({*id});
    // Comes last because it works on the level controller that setUpRange has just brought in.
    LevelController::Instance()->populatePlayerSkills();
}

void RangeMaster::setUpRange() {
    Scenes::load(scene);
    WeaponConfig::createPools({});
    PoolConfig::createPools();
    // Looked up only after the load, to get the new scene's controller.
    const Ref<LevelController> level = LevelController::Instance();
    level->gameRunning = true;
    level->player->setActive(true);
}

void RangeMaster::wound(const std::string& amount) {
    LevelController::Instance()->player->find<HealthHandler>()->hurt(static_cast<float>(parseInt(amount).value()), {});
}

void RangeMaster::aim(const std::string& names) {
    // The first space splits the names: "guard big crate" gives the shooter "guard" and the target
    // "big crate", so only the target's name may hold spaces.
    const std::size_t gap = names.find(' ');
    const Ref<SceneObject> shooter = SceneObject::findByName(names.substr(0, gap));
    const Ref<SceneObject> target = SceneObject::findByName(names.substr(gap + 1));
    if (!shooter || !target) return Debug::LogError("Cannot aim: " + names);
    shooter->find<AttackHandler>()->setTarget(target);
}

}  // namespace corvane
