/*
 * Judges stars by the weapon or gear that the player has taken along. The parameter is a list of
 * words parted by spaces: a key of the skill catalogue, then a level, and for the kill star a
 * number of kills. `setStarConditionValue` compares it with the player's profile at that moment
 * and fails the star at once if the loadout does not fit. The kill star then goes on counting
 * through the level controller's callback.
 */
#include "level/stars/loadout_star_conditions.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/scene/describe.h"
#include "level/session/level_controller.h"
#include "shell/localization/localizer.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/gear/skill_config.h"
#include "skills/weapons/weapon_config.h"
#include "state/game_data.h"

namespace corvane {
namespace {

using Words = std::vector<std::string>;

// The list must not be empty. Spaces around the key and its case do not matter, provided the
// catalogue's keys are in capitals.
std::string keyOf(const Words& words) { return toUpper(trim(words.front())); }

// An unknown key gives an empty reference, which callers must test before use.
AssetRef<Skill> skillOf(const Words& words) {
    const auto& catalogue = skillCatalogue().SkillsDictionary;
    const std::string key = keyOf(words);
    return catalogue.contains(key) ? catalogue.at(key) : AssetRef<Skill>();
}

// A missing level means 1, and an unreadable one means 0, which even a locked skill meets.
int optionalLevelOf(const Words& words) { return words.size() > 1 ? parseInt(words[1]).value_or(0) : 1; }

// Levels are stored from 0 but compared from 1: an unlocked skill stored at 0 counts as level 1,
// and 0 is left to mean locked.
int playersLevelOf(const Skill& skill) {
    return skill.IsLocked() ? 0 : GameData::Instance()->getSkillLevel(skill.Id) + 1;
}

bool isEquipped(WeaponIds id) {
    const WeaponSpecs* weapon = GameData::Instance()->getActiveWeapon();
    return weapon && weapon->id == id;
}

// The name is that of the weapon's first upgrade skill. Without specs or such a skill the result
// is empty and a warning is logged.
std::string weaponName(WeaponIds id) {
    const WeaponSpecs* weapon = WeaponConfig::getSpecs(id);
    if (weapon && !weapon->WeaponUpgradeSkills.empty()) return weapon->WeaponUpgradeSkills.front()->GetName();
    Debug::LogWarning("A star condition asks for a weapon that has no name: " + enumName(id));
    return {};
}

// Always returns false, so that a check can log its reason and give up in one statement.
bool reject(const std::string& warning) {
    Debug::LogWarning(warning);
    return false;
}

}  // namespace

void FinishMissionWithWeaponStarCondition::describe(Type<FinishMissionWithWeaponStarCondition>& type) {
    type.base<StarConditionScript>();
    DESCRIBE_FIELDS(type, requiredWeaponId, requiredWeaponLevel);
}

void FinishMissionWithWeaponStarCondition::setStarConditionValue(const std::string& newValue) {
    const Words words = split(newValue, ' ');
    if (const AssetRef<Skill> skill = skillOf(words)) {
        requiredWeaponId = WeaponConfig::getIdByStringId(skill->AssociatedSpecsId);
        requiredWeaponLevel = optionalLevelOf(words);
        // Having the weapon equipped is not enough: a required level of 3 fails a player who has
        // it at 2.
        if (playersLevelOf(*skill) < requiredWeaponLevel) fail();
    }
    if (!isEquipped(requiredWeaponId)) fail();
}

std::string FinishMissionWithWeaponStarCondition::getDescription() {
    return formatText(Localizer::text("SC_FINISH_MISSION_WEAPON"), weaponName(requiredWeaponId), requiredWeaponLevel);
}

void FinishMissionWithGearStarCondition::describe(Type<FinishMissionWithGearStarCondition>& type) {
    type.base<StarConditionScript>();
    DESCRIBE_FIELDS(type, gearID, gearLevel);
}

void FinishMissionWithGearStarCondition::setStarConditionValue(const std::string& newValue) {
    const Words words = split(newValue, ' ');
    // Cleared first, so that an unknown key does not leave the gear of an earlier parameter
    // behind.
    gearID = SkillIds::PLAYER_SKILL_NONE;
    const AssetRef<Skill> skill = skillOf(words);
    if (!skill) return fail();

    gearID = SkillConfig::getIdByStringId(skill->AssociatedSpecsId);
    gearLevel = optionalLevelOf(words);
    // The slot search gives -1 for gear that is in no slot. The empty id is ruled out before it is
    // searched for.
    const bool isInSlot = gearID != SkillIds::PLAYER_SKILL_NONE && GameData::Instance()->isSkillActive(gearID) != -1;
    if (!isInSlot || playersLevelOf(*skill) < gearLevel) fail();
}

std::string FinishMissionWithGearStarCondition::getDescription() {
    const SkillSpecs* gear = SkillConfig::getSpecs(gearID);
    if (!gear || !gear->skill) {
        Debug::LogWarning("A star condition asks for gear that is not in the catalogue");
        return {};
    }
    return formatText(Localizer::text("SC_FINISH_MISSION_WEAPON"), gear->skill->GetName(), gearLevel);
}

void KillsWithWeaponStarCondition::describe(Type<KillsWithWeaponStarCondition>& type) {
    type.base<StarConditionScript>();
    DESCRIBE_FIELDS(type, requiredWeaponId, requiredWeaponLevel, minimumKills);
}

void KillsWithWeaponStarCondition::init(Ref<Image> starIcon, Ref<Image> progressFill, Ref<Text> description) {
    StarConditionScript::init(starIcon, progressFill, description);
    // From here on kills arrive through this callback, until `addAIKill` removes it on reaching
    // the goal.
    LevelController::Instance()->AIKillCallback.add(this, &KillsWithWeaponStarCondition::addAIKill);
}

void KillsWithWeaponStarCondition::setStarConditionValue(const std::string& newValue) {
    _kills = 0;
    if (!CheckStarConditionValues(newValue)) fail();
}

// All three words are needed: a key followed by `2 10` asks for level 2 and ten kills. The fields
// are filled as the words are read, so a fault in a later word leaves the earlier ones set, and
// the caller fails the star on false.
bool KillsWithWeaponStarCondition::CheckStarConditionValues(const std::string& parameter) {
    const Words words = split(parameter, ' ');
    if (words.size() < 3) return false;

    const AssetRef<Skill> skill = skillOf(words);
    if (!skill) return reject("KillsWithWeaponStarCondition weaponName set Wrong: " + keyOf(words));
    requiredWeaponId = WeaponConfig::getIdByStringId(skill->AssociatedSpecsId);

    const std::optional<int> level = parseInt(words[1]);
    if (!level) return reject("KillsWithWeaponStarCondition requiredWeaponLevel set Wrong: " + words[1]);
    requiredWeaponLevel = *level;

    const std::optional<int> kills = parseInt(words[2]);
    if (!kills) return reject("KillsWithWeaponStarCondition minimumKills set Wrong: " + words[2]);
    // At least one kill is required, since `getProgress` divides by this number.
    minimumKills = *kills == 0 ? 1 : *kills;

    return isEquipped(requiredWeaponId) && playersLevelOf(*skill) >= requiredWeaponLevel;
}

// The kill itself is not checked for its weapon: a loadout without the required one has already
// failed the star, and kills after a verdict are ignored.
void KillsWithWeaponStarCondition::addAIKill() {
    if (_failure || _success) return;
    ++_kills;
    showProgress(getProgress());
    if (_kills < minimumKills) return;
    // The callback goes before the success is declared, so later kills no longer reach this star.
    LevelController::Instance()->AIKillCallback.removeOwnedBy(*this);
    succeed();
}

float KillsWithWeaponStarCondition::getProgress() {
    // The casts keep the fraction: 3 of 10 kills give 0.3, where whole numbers would give 0.
    return std::min(static_cast<float>(_kills) / static_cast<float>(minimumKills), 1.0f);
}

std::string KillsWithWeaponStarCondition::getDescription() {
    return formatText(Localizer::text("STARS_DEFEAT_ENEMIES_WITH_WEAPON"), minimumKills, weaponName(requiredWeaponId),
                      requiredWeaponLevel);
}

}  // namespace corvane
