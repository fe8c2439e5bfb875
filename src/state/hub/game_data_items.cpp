/*
 * Records what the player owns, how far each item is upgraded and what is equipped, all in the
 * saved profile and keyed mostly by catalogue id. Purchases look the item up in the catalogue and
 * follow its links to companions, while levels and cards are kept by id without that lookup.
 * Changes to cards, levels and class raise events once the profile holds the new value.
 * SetCorvaneClassEquipped is the one method here that calls savePlayerData itself.
 */
#include "engine/scene/describe.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/price_list_config.h"
#include "skills/classes/player_class.h"
#include "skills/weapons/weapon_config.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/profile/player_data.h"
#include "state/utils.h"

namespace corvane {

namespace {

/// Links may go round in a circle.
void collectWithCompanions(const AssetRef<Skill>& skill, std::vector<AssetRef<Skill>>& collected) {
    if (!skill || Utils::isInArray(skill, collected)) return;
    // Added before its links are followed: if A links to B and B back to A, the second visit to A
    // finds it collected and ends.
    collected.push_back(skill);
    for (const AssetRef<Skill>& companion : skill->SkillsToBeBoughtWithThisSkill)
        collectWithCompanions(companion, collected);
}

}  // namespace

void GameDataItems::describe(Type<GameDataItems>& type) {
    DESCRIBE_FIELDS(type, _corvaneSkills, PlayerClassesAndSkills);
    DESCRIBE_STATE(type, _unlockAllActiveSkills);
}

void GameDataItems::AddBoughtSkillId(std::string_view skillId) {
    recordWithCompanions(skillId, profile().boughtSkillsIds);
}

void GameDataItems::AddBoughtBefourUnlockSkillId(std::string_view skillId) {
    recordWithCompanions(skillId, profile().boughtBefourUnlockSkillsIds);
}

const std::vector<std::string>& GameDataItems::GetBoughtSkillsIds() const { return profile().boughtSkillsIds; }

const std::vector<std::string>& GameDataItems::GetBoughtBefourUnlockSkillsIds() const {
    return profile().boughtBefourUnlockSkillsIds;
}

void GameDataItems::ReplaceBoughtSkillId(std::string_view oldSkillId, std::string_view newSkillId) {
    std::vector<std::string>& owned = profile().boughtSkillsIds;
    // The order matters, because appendUnique changes the list: an item that is not owned must not
    // grant the new one. Its false result for an id already present keeps a repeated call from
    // adding the progress twice. The old id stays in the list.
    if (Utils::isInArray(oldSkillId, owned) && appendUnique(owned, newSkillId))
        copySkillProgress(oldSkillId, newSkillId);
}

void GameDataItems::copySkillProgress(std::string_view oldSkillId, std::string_view newSkillId) {
    // Levels are added, not overwritten: 3 on the old item and 2 on the new one make 5, and the
    // old item keeps its 3. Trophies and SkillUpgraded follow as for a normal upgrade, whereas the
    // cards below are written without raising TokensAdded.
    increaseSkillLevel(newSkillId, getSkillLevel(oldSkillId));
    if (const SavedLevelString* cards = getPlayerLevelItem(profile().tokens, oldSkillId))
        increasePlayerLevelItemValue(profile().tokens, newSkillId, cards->value);
}

void GameDataItems::addTokens(std::string_view name, int count) {
    // As a balance does, the count refuses what it cannot hold.
    if (wouldWrap(getTokenCount(name), count)) return;
    increasePlayerLevelItemValue(profile().tokens, name, count);
    // Raised for spending as well as for gains.
    TokensAdded();
}

int GameDataItems::getTokenCount(std::string_view name) const {
    return getPlayerLevelItemValue(profile().tokens, name);
}

PriceListSpecs* GameDataItems::getPriceListForToken(std::string_view) {
    return PriceListConfig::getSpecs(PriceListIds::LIST_PRICE_COMMON);
}

int GameDataItems::getAllowedItemLevel(std::string_view name) const {
    const PriceListSpecs* prices = getPriceListForToken(name);
    const int levels = prices ? static_cast<int>(prices->requiredTokens.size()) : 0;
    // If levels 0, 1 and 2 need 2, 5 and 10 cards, a player with 6 passes the first two and gets
    // 2. With every level affordable the result is the number of levels, and without a price list
    // it is 0.
    int level = 0;
    while (level < levels && prices->getRequiredTokensAtLevel(level) <= getTokenCount(name)) ++level;
    return level;
}

int GameDataItems::getSkillLevel(std::string_view skillId) const {
    return getPlayerLevelItemValue(profile().skills, skillId);
}

void GameDataItems::increaseSkillLevel(std::string_view skillId, int addedLevelsAmount) {
    increasePlayerLevelItemValue(profile().skills, skillId, addedLevelsAmount);
    const TrophyConditions ofItem{{"ID", std::string(skillId)}};
    // Reads the level after the increase and adds one, because saved levels start at 0: going from
    // 2 to 3 sets the progress to 4. The second trophy list instead counts one upgrade per call,
    // however many levels were added.
    TrophiesManager::SetListTrophyProgress(hub().getTrophies()->LevelUpItemsTrophies,
                                           wrappingAdd(getSkillLevel(skillId), 1), ofItem);
    TrophiesManager::AddListTrophyProgress(hub().getTrophies()->LevelUpSkills, 1, ofItem);
    SkillUpgraded();
}

float GameDataItems::getSkillValue(std::string_view skillId, int levelOffset,
                                   const AssetRef<SkillUpgradeType>& upgradeType) const {
    const AssetRef<Skill> skill = findSkill(skillId);
    if (!skill) return 0;
    // An offset of 1 previews the next upgrade: at saved level 2 it asks for the value at level 3.
    return skill->GetSkillValue(upgradeType ? upgradeType : skill->firstUpgradeType(),
                                getSkillLevel(skillId) + levelOffset);
}

const std::array<SkillIds, 3>& GameDataItems::getActiveSkills() const { return profile().equippedActiveSkills; }

void GameDataItems::setActiveSkill(int index, SkillIds id) {
    if (index < 0 || index >= PlayerData::NUMBER_OF_SKILL_SLOTS) {
        Debug::LogErrorFormat("There is no gear slot {0}", index);
        return;
    }
    profile().equippedActiveSkills[index] = id;
}

int GameDataItems::isSkillActive(SkillIds id) const {
    const auto& slots = getActiveSkills();
    const auto slot = std::ranges::find(slots, id);
    // Slot 0 is a valid hit, so compare the result with -1 rather than using it as a truth value.
    return slot == slots.end() ? -1 : static_cast<int>(slot - slots.begin());
}

WeaponSpecs* GameDataItems::getActiveWeapon() const { return WeaponConfig::getSpecs(profile().activeWeapon); }
void GameDataItems::setActiveWeapon(WeaponIds curActiveWeapon) { profile().activeWeapon = curActiveWeapon; }

int GameDataItems::GetCorvaneClassEquipped() const { return static_cast<int>(profile().CorvaneClassEquipped); }

void GameDataItems::SetCorvaneClassEquipped(int ClassEquippedIndex) {
    if (ClassEquippedIndex < 0 || ClassEquippedIndex >= std::ssize(PlayerClassesAndSkills)) {
        Debug::LogErrorFormat("There is no hero class {0}", ClassEquippedIndex);
        return;
    }
    // The table index itself is saved, cast to the enum, so reordering PlayerClassesAndSkills
    // changes which row an existing profile points to. The event carries the row's own type
    // instead.
    profile().CorvaneClassEquipped = static_cast<EPlayerClassType>(ClassEquippedIndex);
    PlayerClassChanged(PlayerClassesAndSkills[ClassEquippedIndex].PlayerClass->Type);
    // Saving comes after the event, so profile changes made by its listeners are included.
    hub().savePlayerData();
}

AssetRef<Sprite> GameDataItems::GetPlayerClassCardIcon(const Skill& skill) const {
    if (skill.LimitedToClass == EPlayerClassType::PLAYER_CLASS_UNASSIGNED) return {};
    return GetPlayerClassCardIcon(skill.LimitedToClass);
}

AssetRef<Sprite> GameDataItems::GetPlayerClassCardIcon(EPlayerClassType type) const {
    for (const PlayerClassAndSkillConfig& row : PlayerClassesAndSkills) {
        if (row.PlayerClass->Type == type) return row.PlayerClass->CardIcon;
    }
    return {};
}

AssetRef<Skill> GameDataItems::findSkill(std::string_view skillId) const {
    // Unknown ids give a null reference, which callers must check before use.
    AssetRef<Skill> skill = _corvaneSkills->SkillsDictionary.valueOr(skillId);
    if (!skill) Debug::LogErrorFormat("The skill catalogue has no '{0}'", skillId);
    return skill;
}

void GameDataItems::recordWithCompanions(std::string_view skillId, std::vector<std::string>& ids) const {
    std::vector<AssetRef<Skill>> linked;
    // An unknown id gives a null skill, so nothing is collected or recorded. For an item already
    // in the list, companions that are absent are still added.
    collectWithCompanions(findSkill(skillId), linked);
    for (const AssetRef<Skill>& skill : linked) appendUnique(ids, skill->Id);
}

}  // namespace corvane
