#include "live_events/horde_mode_controller.h"

#include "combat/hero/character_traits.h"
#include "combat/hero/player_controller.h"
#include "enemies/enemy_config.h"
#include "enemies/enemy_spawner.h"
#include "engine/scene/describe.h"
#include "level/session/level_controller.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"
#include "ui/timers/full_screen_count_down_handler.h"

namespace corvane {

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
    // The level has switched the waves on, as for any mission; the horde's wait for its count.
    if (const Ref<EnemySpawner> spawner = find<EnemySpawner>()) spawner->setActive(false);
    LevelController::Instance()->PlayerSpawnCallback.add(this, &HordeModeController::playerHasBeenSpawned);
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
    }
    countDown->SetEndAlpha(0);
    countDown->SetStandardToEndTime(nameFadeSeconds);
    countDown->AnimateCounter(Localizer::text("LIVE_EVENT_HORDE"));
    if (const Ref<EnemySpawner> spawner = find<EnemySpawner>()) spawner->setActive(true);
}

}  // namespace corvane
