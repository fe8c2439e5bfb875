/*
 * Creates bots by copying a template under a record's player id. The overload without parameters
 * builds a record from the hero's state, adds it to the session and passes it to the other one,
 * which also serves records made elsewhere. Each copy is put to sleep, listed, and woken by
 * `activateGhost` after a delay, when the callback tells listeners.
 */
#include "leaderboards/ghost_controller.h"

#include <algorithm>

#include "combat/hero/character_traits.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "leaderboards/player_name_generator.h"
#include "leaderboards/session_player_ghost_data.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/classes/player_skills_data.h"
#include "skills/gear/skill_config.h"
#include "skills/weapons/weapon_config.h"
#include "state/game_data.h"

namespace corvane {
namespace {

/// What the hero owns, at his levels, but of gear only what he has equipped.
std::vector<GhostSkill> heroSkills(const SceneObject& hero) {
    const Ref<GameData> hub = GameData::Instance();
    const Ref<PlayerSkillsData> owned = hero.find<PlayerSkillsData>();
    const auto& equipped = hub->getActiveSkills();
    std::vector<GhostSkill> skills;
    if (!owned) return skills;
    for (const auto& [id, skill] : owned->getPlayerSkills()) {
        const std::optional<SkillIds> gear = parseEnum<SkillIds>(skill->AssociatedSpecsId);
        // Only a skill whose id parses and has specs in `SkillConfig` is gear, and it is skipped
        // unless equipped. A skill that fails either test is not gear and is kept.
        if (gear && SkillConfig::getSpecs(*gear) && std::ranges::find(equipped, *gear) == equipped.end()) continue;
        skills.push_back({id, hub->getSkillLevel(id)});
    }
    return skills;
}

}  // namespace

void GhostController::describe(Type<GhostController>& type) { DESCRIBE_FIELDS(type, ghostTemplate, activationDelay); }

void GhostController::spawnGhost() {
    const Ref<SceneObject> hero = levelHero();
    if (!hero) return Debug::LogWarning("There is no hero for a bot to join");
    const Ref<GameData> hub = GameData::Instance();
    const WeaponSpecs* weapon = hub->getActiveWeapon();
    auto record = std::make_shared<SessionPlayerGhostData>();
    record->name = PlayerNameGenerator::GenerateNewPlayerName();
    record->level = hub->getPlayerLevel();
    record->playerClass = static_cast<EPlayerClassType>(hub->GetCorvaneClassEquipped());
    record->weaponId = weapon ? weapon->id : WeaponIds::WEAPON_PLAYER_DEFAULT;
    // Counted before this record is added, so the numbers start at 1: with two bots in the
    // session, the next gets 3.
    record->teamID = hub->getSessionGhostCount() + 1;
    record->ghostSkills = heroSkills(*hero);
    // Comes before the spawn, which reads the record's `index_`, a field that none of the
    // assignments above fills.
    hub->addSessionGhost(record);
    spawnGhost(*record, hero->position());
}

void GhostController::spawnGhost(const SessionPlayerGhostData& record, Vec3 position) {
    // Leaves before the shared player id is touched, so a missing template cannot leave it
    // changed.
    if (!ghostTemplate) return Debug::LogError("The bot controller has no template to make bots from");
    // The copy's skills are read as it is made, and must be the record's.
    PlayerSkillsData::playerID() = record.index_;
    const Ref<SceneObject> ghost = instantiate(ghostTemplate, position);
    // The id is shared state and must go back to the hero's as soon as the copy is made, or later
    // reads would take the bot for the local player.
    PlayerSkillsData::playerID() = PlayerSkillsData::kLocalHero;
    // The skills have been read by now, so the copy can sleep until `activateGhost` wakes it.
    ghost->setActive(false);
    // Listed before it wakes, so `getSpawnedGhosts` also returns bots still waiting out the delay.
    _spawnedGhosts.push_back(ghost);
    start(activateGhost(ghost));
}

Routine GhostController::activateGhost(Ref<SceneObject> ghost) {
    co_await seconds(activationDelay);
    // The bot may have been destroyed during the wait; the callback is then not raised.
    if (!ghost) co_return;
    ghost->setActive(true);
    GhostSpawnedCallback(ghost);
}

std::vector<Ref<SceneObject>> GhostController::getSpawnedGhosts() const {
    std::vector<Ref<SceneObject>> alive;
    // A reference to a destroyed bot tests as false. Only the returned copy is filtered; the
    // stored list keeps its emptied entries.
    std::ranges::copy_if(_spawnedGhosts, std::back_inserter(alive),
                         [](const Ref<SceneObject>& ghost) { return !!ghost; });
    return alive;
}

}  // namespace corvane
