#include "combat/hero/character_traits.h"

#include "level/session/level_controller.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/classes/player_skills_data.h"
#include "state/game_data.h"

namespace corvane {

bool isLevelHero(Ref<SceneObject> character) {
    const Ref<LevelController> level = LevelController::Instance();
    return character && level && level->player == character;
}

bool isBotPlayer(const SceneObject& character) {
    const Ref<PlayerSkillsData> skills = character.find<PlayerSkillsData>();
    return skills && skills->isBot();
}

const CorvaneSkills& skillCatalogue() { return *GameData::Instance()->getSkills(); }

bool ownsSkill(Ref<PlayerSkillsData> skills, const AssetRef<Skill>& skill) {
    return skills && skill && skills->HaveSkill(skill->Id);
}

float ownedValue(Ref<PlayerSkillsData> skills, const AssetRef<Skill>& skill, const Skill::UpgradeType& type) {
    return ownsSkill(skills, skill) ? skills->getSkillValue(skill->Id, type) : 0;
}

float ownedShare(Ref<PlayerSkillsData> skills, const AssetRef<Skill>& skill, const Skill::UpgradeType& type) {
    return ownedValue(skills, skill, type) / 100;
}

Ref<SceneObject> headOf(const SceneObject& character) { return character.findChild("**/Biped_Shadow:Head"); }

}  // namespace corvane
