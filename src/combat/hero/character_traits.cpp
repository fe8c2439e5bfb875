/*
 * Answers small questions about a character, such as whether the player steers it and what its
 * skills are worth, with a plain false, 0 or none where a part is absent.
 */
#include "combat/hero/character_traits.h"

#include "level/session/level_controller.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/classes/player_skills_data.h"

namespace corvane {

Ref<SceneObject> levelHero() {
    const Ref<LevelController> level = LevelController::Instance();
    return level ? level->player : nullptr;
}

// Outside a level levelHero is none too, so without the first test none would pass for the hero.
bool isLevelHero(Ref<SceneObject> character) { return character && character == levelHero(); }

bool isBotPlayer(const SceneObject& character) {
    const Ref<PlayerSkillsData> skills = character.find<PlayerSkillsData>();
    return skills && skills->isBot();
}

bool ownsSkill(Ref<PlayerSkillsData> skills, const AssetRef<Skill>& skill) {
    return skills && skill && skills->HaveSkill(skill->Id);
}

float ownedValue(Ref<PlayerSkillsData> skills, const AssetRef<Skill>& skill, const Skill::UpgradeType& type) {
    return ownsSkill(skills, skill) ? skills->getSkillValue(skill->Id, type) : 0;
}

// A skill value of 25 comes back as 0.25, and an unowned skill as 0.
float ownedShare(Ref<PlayerSkillsData> skills, const AssetRef<Skill>& skill, const Skill::UpgradeType& type) {
    return ownedValue(skills, skill, type) / 100;
}

Ref<SceneObject> headOf(const SceneObject& character) { return character.findChild("**/Biped_Shadow:Head"); }

}  // namespace corvane
