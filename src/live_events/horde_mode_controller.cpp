#include "live_events/horde_mode_controller.h"

#include "combat/health/health_handler.h"
#include "combat/hero/character_traits.h"
#include "combat/hero/player_controller.h"
#include "enemies/enemy_config.h"
#include "enemies/enemy_spawner.h"
#include "engine/core/lists.h"
#include "engine/scene/describe.h"
#include "level/session/level_controller.h"
#include "shell/localization/localizer.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "ui/timers/full_screen_count_down_handler.h"

namespace corvane {
namespace {

/// Whether the match stands still: paused, its hero down, or over. The count waits then, so that a match that ends
/// during it gets no waves, and one that goes on after a pause or a revive gets them in time.
bool isMatchHeld() {
    const Ref<LevelController> level = LevelController::Instance();
    return !level->gameRunning || level->player->find<HealthHandler>()->isDead();
}

}  // namespace

void HordeModeController::describe(Type<HordeModeController>& type) {
    DESCRIBE_FIELDS(type, countDown, countFrom, secondsPerCount, nameFadeSeconds);
    DESCRIBE_METHODS(type, debugEndHorde);
}

void HordeModeController::onStart() {
    if (!claimMatch("HORDE")) return;
    // The level leaves a match's creatures to its mode: the horde fields the planet's own, in its ordinary waves,
    // whether or not this player has met them in the campaign yet.
    const Ref<GameData> hub = GameData::Instance();
    EnemyConfig::createPools(EnemyConfig::getEnemyIdsOnPlanet(hub->getSessionPlanet(), hub->getSessionLevel()));
    // The level has switched the waves as for a mission, off for a newcomer; the horde's wait for its count. Without
    // the count they start at once, since a match with no waves could never be won.
    if (!countDown) {
        Debug::LogError("The horde's scene has no count-down; its waves start at once");
        switchWaves(true);
        return;
    }
    switchWaves(false);
    const Ref<LevelController> level = LevelController::Instance();
    // A hero who is out already has raised his spawn before this start, and will not raise it again.
    if (level->player && level->player->isActive() && contains(level->getPlayers(), level->player)) {
        start(countInTheWaves());
        return;
    }
    level->PlayerSpawnCallback.add(this, &HordeModeController::playerHasBeenSpawned);
}

void HordeModeController::playerHasBeenSpawned(PlayerController& player) {
    if (!isLevelHero(player.object())) return;
    LevelController::Instance()->PlayerSpawnCallback.remove(this, &HordeModeController::playerHasBeenSpawned);
    start(countInTheWaves());
}

Routine HordeModeController::countInTheWaves() {
    for (int count = countFrom; count > 0; --count) {
        countDown->AnimateCounter(std::to_string(count));
        co_await seconds(secondsPerCount);
        co_await until([] { return !isMatchHeld(); });
    }
    // The name fades; whatever the widget shows next has the scene's look again.
    const float numberEndAlpha = countDown->GetEndAlpha();
    const float numberEndSeconds = countDown->GetStandardToEndTime();
    countDown->SetEndAlpha(0);
    countDown->SetStandardToEndTime(nameFadeSeconds);
    countDown->AnimateCounter(Localizer::text("LIVE_EVENT_HORDE"));
    countDown->SetEndAlpha(numberEndAlpha);
    countDown->SetStandardToEndTime(numberEndSeconds);
    switchWaves(true);
}

void HordeModeController::switchWaves(bool on) {
    if (const Ref<EnemySpawner> spawner = find<EnemySpawner>()) spawner->setActive(on);
}

}  // namespace corvane
