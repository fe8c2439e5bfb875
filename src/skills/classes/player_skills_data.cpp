/*
 * Settles a character's class, skills and levels when it is created, and answers value queries
 * from them. `onCreate` takes the index held by `playerID` and fills the maps from the player's
 * profile, or for a bot from a session record. The index is read once, so a spawner has to set it
 * before the character is created. Skills are added through `own`, which fills both maps, so that
 * each owned skill has a level.
 */
#include "skills/classes/player_skills_data.h"

#include "engine/core/run_state.h"
#include "engine/scene/describe.h"
#include "leaderboards/session_player_ghost_data.h"
#include "skills/catalogue/corvane_skills.h"
#include "state/debug.h"
#include "state/game_data.h"

namespace corvane {
namespace {

struct NextCharacter {
    // A character for which nobody sets an index is thus the local hero.
    int playerID = PlayerSkillsData::kLocalHero;
};

// The class value is used as the row index, so `PLAYER_CLASS_UNASSIGNED`, which is -1, has no row.
const AssetRef<Skill>& classSkillOf(EPlayerClassType playerClass) {
    return GameData::Instance()->PlayerClassesAndSkills.at(static_cast<int>(playerClass)).PlayerClassSkill;
}

}  // namespace

void PlayerSkillsData::describe(Type<PlayerSkillsData>& type) {
    DESCRIBE_STATE(type, corvaneClassEquipped, ghostPlayerID, _skillsLevels);
}

int& PlayerSkillsData::playerID() { return runState<NextCharacter>().playerID; }

void PlayerSkillsData::onCreate() {
    ghostPlayerID = playerID();
    if (isBot()) {
        SetGhostSkills();
    } else {
        ReadPlayerSkills();
    }
}

void PlayerSkillsData::own(const AssetRef<Skill>& skill, int level) {
    _skills.insert(skill->Id, skill);
    _skillsLevels.insert(skill->Id, level);
}

void PlayerSkillsData::ReadPlayerSkills() {
    const Ref<GameData> hub = GameData::Instance();
    corvaneClassEquipped = static_cast<EPlayerClassType>(hub->GetCorvaneClassEquipped());
    for (const auto& [id, skill] : hub->getSkills()->SkillsDictionary) {
        if (skill->IsUnlockedAndClassEquipped()) own(skill, hub->getSkillLevel(id));
    }
    // Added apart from the loop, whose filter leaves out a class skill that is still locked.
    const AssetRef<Skill>& classSkill = classSkillOf(corvaneClassEquipped);
    own(classSkill, hub->getSkillLevel(classSkill->Id));
}

void PlayerSkillsData::SetGhostSkills() {
    const Ref<GameData> hub = GameData::Instance();
    const int bots = hub->getSessionGhostCount();
    // With no records at all, a bot takes the player's own class and skills. Its `ghostPlayerID`
    // stays, so `isBot` remains true.
    if (bots == 0) return ReadPlayerSkills();
    // With 3 records, an index of 5 is logged and becomes 2.
    if (ghostPlayerID >= bots) {
        Debug::LogErrorFormat("GHOST ID WRONG: {0}", ghostPlayerID);
        ghostPlayerID = bots - 1;
    }

    const SessionPlayerGhostData& record = *hub->getSessionsGhostData()[ghostPlayerID];
    const auto& catalogue = hub->getSkills()->SkillsDictionary;
    corvaneClassEquipped = record.playerClass;
    // A record without skills gets each catalogue skill that its class may use, at the player's
    // saved levels and whether or not the player has unlocked it.
    if (record.ghostSkills.empty()) {
        for (const auto& [id, skill] : catalogue) {
            if (skill->IsClassEquipped(corvaneClassEquipped)) own(skill, hub->getSkillLevel(id));
        }
    }
    for (const auto& [id, level] : record.ghostSkills) {
        const AssetRef<Skill> skill = catalogue.valueOr(id);
        if (!skill) Debug::LogError("A bot has the unknown skill " + id);
        // An unknown skill is logged and passed over, while one limited to another class is passed
        // over silently.
        if (skill && skill->IsClassEquipped(corvaneClassEquipped)) own(skill, level);
    }
}

bool PlayerSkillsData::HaveSkill(std::string_view skillId) const {
    const AssetRef<Skill>* skill = _skills.get(skillId);
    // Locks belong to the player's profile, so they do not count for a bot. For the hero the lock
    // is read at each call, not kept from creation.
    return skill && (isBot() || !(*skill)->IsLocked());
}

float PlayerSkillsData::getSkillValue(std::string_view skillId, int levelOffset, Skill::UpgradeType upgradeType) const {
    const AssetRef<Skill> skill = _skills.valueOr(skillId);
    if (!skill) {
        Debug::LogErrorFormat("{0} does not own the skill {1}", object().name(), skillId);
        return 0;
    }
    if (!upgradeType) upgradeType = skill->firstUpgradeType();
    const AssetRef<Skill>& modifier = upgradeType->ModifyingSkill;
    // The modifying skill's level comes from this character and not from the profile. If the
    // character does not own that skill, level 0 is used, and the cut that it has at level 0 still
    // applies.
    const int modifierLevel = modifier ? _skillsLevels.valueOr(modifier->Id) : 0;
    // An offset of 1 asks for the next level. At the top the lookup clamps, so with 5 levels a
    // skill at level 4 gives the same value for offsets 0 and 1.
    return skill->GetSkillValueWithUpgrade(upgradeType, _skillsLevels.at(skillId) + levelOffset, modifierLevel);
}

AssetRef<Skill> PlayerSkillsData::GetPlayerClassSkill() const {
    return _skills.valueOr(classSkillOf(corvaneClassEquipped)->Id);
}

}  // namespace corvane
