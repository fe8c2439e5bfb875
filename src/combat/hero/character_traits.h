#pragma once

#include "skills/catalogue/corvane_skills.h"

namespace corvane {

class PlayerSkillsData;
class SceneObject;

/// The character that the player steers. None outside a level.
Ref<SceneObject> levelHero();
/// Whether this is the character that the player steers in the running level. None is not.
bool isLevelHero(Ref<SceneObject> character);
bool isBotPlayer(const SceneObject& character);

bool ownsSkill(Ref<PlayerSkillsData> skills, const AssetRef<Skill>& skill);
/// The character's value of a skill; 0 when it does not own it.
float ownedValue(Ref<PlayerSkillsData> skills, const AssetRef<Skill>& skill, const Skill::UpgradeType& type = {});
/// The same for a skill whose values are per cent, as a fraction.
float ownedShare(Ref<PlayerSkillsData> skills, const AssetRef<Skill>& skill, const Skill::UpgradeType& type = {});

/// The head of the character's present model.
Ref<SceneObject> headOf(const SceneObject& character);

}  // namespace corvane
