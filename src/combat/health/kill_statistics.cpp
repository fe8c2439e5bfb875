/*
 * Turns the death of a unit into trophy progress, and names the weapon that the hero's damage is
 * credited to. The source handed to recordKillTrophies becomes a SOURCE condition, which goes
 * along with the enemy and boss progress but not with the elite progress. Without game data or
 * trophies nothing is recorded.
 */
#include "combat/health/kill_statistics.h"

#include "enemies/boss/boss_enemy_handler.h"
#include "enemies/elite_enemy_handler.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "skills/weapons/weapon_config.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr int kFirstChapterOfEliteTrophies = 12;

void recordBossKill(const GameData& hub, const CorvaneTrophies& trophies, const TrophyCondition& source) {
    const int mission = hub.getSessionLevel();
    // A boss on an already completed level adds nothing to this list, but still advances the one
    // for particular bosses below.
    if (!hub.isLevelCompleted(mission))
        TrophiesManager::AddListTrophyProgress(trophies.KillBossesTrophies, 1, {source});
    // PLANET is one above the session level, so a boss on session level 4 is recorded for planet
    // 5.
    TrophiesManager::AddListTrophyProgress(trophies.KillConcreteBossesTrophies, 1,
                                           {source, {"PLANET", std::to_string(mission + 1)}});
    if (hub.isWithoutShootingFromGun()) TrophiesManager::SetTrophyProgressToCompleted(trophies.KillBossWithoutShooting);
}

// Chapter 11 does not count yet, chapter 12 does, and a live event session never does.
bool countsAsEliteKill(const GameData& hub, const SceneObject& victim) {
    return victim.find<EliteEnemyHandler>() && !hub.isLiveEventSession() &&
           hub.getCurrentChapterNumber() >= kFirstChapterOfEliteTrophies;
}

}  // namespace

std::string_view equippedWeaponSource() {
    const Ref<GameData> hub = GameData::Instance();
    const WeaponSpecs* weapon = hub ? hub->getActiveWeapon() : nullptr;
    // Weapon ids count up from 0. The table's own text lasts, so burning enemies need no copy of it every frame.
    return weapon ? enumTable<WeaponIds>().names.at(static_cast<std::size_t>(weapon->id)) : std::string_view();
}

void recordKillTrophies(const SceneObject& victim, bool byHero, std::string_view source) {
    const Ref<GameData> hub = GameData::Instance();
    if (!hub || !hub->getTrophies()) return;

    const CorvaneTrophies& trophies = *hub->getTrophies();
    const TrophyCondition condition{"SOURCE", std::string(source)};
    if (byHero) TrophiesManager::AddListTrophyProgress(trophies.KillEnemiesTrophies, 1, {condition});
    // A victim with both handlers counts as a boss only.
    if (victim.find<BossEnemyHandler>()) {
        recordBossKill(*hub, trophies, condition);
    } else if (countsAsEliteKill(*hub, victim)) {
        TrophiesManager::AddListTrophyProgress(trophies.KillEliteEnemiesOnChapters12AndUpTrophies, 1);
    }
}

}  // namespace corvane
