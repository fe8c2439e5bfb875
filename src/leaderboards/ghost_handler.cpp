/*
 * Equips a bot player from its record. At the start the record is found by the bot's index, its
 * name, team colour, class model and weapon are handed to the player's other components, and then
 * a gear slot is built for each of the record's skills that has gear specs. The record is looked
 * up afresh in each step rather than kept.
 */
#include "leaderboards/ghost_handler.h"

#include "combat/hero/player_controller.h"
#include "combat/hero/player_levelup_handler.h"
#include "combat/hero/player_shooting_handler.h"
#include "engine/scene/describe.h"
#include "leaderboards/session_player_ghost_data.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/classes/player_skills_data.h"
#include "skills/gear/skill_config.h"
#include "skills/gear/skill_slot.h"
#include "skills/weapons/weapon_config.h"
#include "state/game_data.h"

namespace corvane {

void GhostHandler::describe(Type<GhostHandler>& type) { DESCRIBE_METHODS(type, initActivableSkills); }

const SessionPlayerGhostData* GhostHandler::getGhostData() const {
    const Ref<PlayerSkillsData> skills = find<PlayerSkillsData>();
    const auto& records = GameData::Instance()->getSessionsGhostData();
    // With three records the indices 0 to 2 give one and 3 gives null, as does a player who is no
    // bot.
    if (!skills || !skills->isBot() || skills->ghostPlayerID >= std::ssize(records)) return nullptr;
    return records[static_cast<std::size_t>(skills->ghostPlayerID)].get();
}

void GhostHandler::onStart() {
    const SessionPlayerGhostData* record = getGhostData();
    if (!record) return Debug::LogError("A bot player has no record of its own");
    const Ref<PlayerController> controller = find<PlayerController>();
    controller->setShowingEndResults(false);
    controller->setPlayerName(record->name);
    if (const Ref<PlayerLevelupHandler> model = find<PlayerLevelupHandler>())
        model->SpawnCorvaneModel(record->playerClass);
    // On the model of its class.
    controller->setPlayerColor(record->teamID);
    // Model and gun are optional: without them the bot still gets its name, colour, auto targeting
    // and gear.
    if (const Ref<PlayerShootingHandler> gun = find<PlayerShootingHandler>()) {
        gun->setActiveWeapon(WeaponConfig::getSpecs(record->weaponId));
        gun->setAutoAttack(true);
    }
    controller->setAutoTargeting(true);
    initActivableSkills();
}

void GhostHandler::initActivableSkills() {
    const SessionPlayerGhostData* record = getGhostData();
    if (!record) return;
    const auto& catalogue = GameData::Instance()->getSkills()->SkillsDictionary;
    for (const GhostSkill& owned : record->ghostSkills) {
        const AssetRef<Skill> skill = catalogue.valueOr(owned.skillId);
        const std::optional<SkillIds> gearId = skill ? parseEnum<SkillIds>(skill->AssociatedSpecsId) : std::nullopt;
        SkillSpecs* gear = gearId ? SkillConfig::getSpecs(*gearId) : nullptr;
        // A skill that is not in the catalogue, whose specs id does not parse or that has no specs
        // is passed over, so there may be fewer slots than skills in the record.
        if (!gear) continue;
        // The pool comes before the slot that uses the gear; once it exists, a further slot adds
        // no elements.
        if (!SkillConfig::PoolExists(*gear)) SkillConfig::AddNewElementsToPool(*gear);
        const Ref<SkillSlot> slot = object().add<SkillSlot>();
        slot->init(gear, Ref<SceneObject>(&object()));
        _activableSkillSlots.push_back(slot);
    }
}

}  // namespace corvane
