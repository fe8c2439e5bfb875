/*
 * Multiplies two independent factors into one for a unit's health or damage: a balance that
 * applies in multiplayer sessions, and the difficulty. The caller's flags switch each of them in,
 * and a factor that is left out counts as 1, as does the whole result when there is no game data.
 */
#include "combat/difficulty_scaling.h"

#include "live_events/live_event.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/game_data.h"

namespace corvane {
namespace {

float multiplayerFactor(const GameData& hub, std::string_view attribute, float fallback) {
    // Even a unit that opts in gets no balance outside a multiplayer session.
    if (!hub.isMultiplayerSession()) return 1;
    // A negative factor would give enemies negative health, or have their hits heal.
    return RemoteConfigManager::GetNonNegativeResourceAttribute("DifficultyBalance", attribute, fallback);
}

// A live event in the session replaces the usual difficulty instead of adding to it.
float healthDifficulty(const GameData& hub) {
    const auto& event = hub.getSessionLiveEvent();
    return event ? event->difficultyHealthMultiplier : hub.getHealthDifficultyMultiplier();
}

float damageDifficulty(const GameData& hub) {
    const auto& event = hub.getSessionLiveEvent();
    return event ? event->difficultyDamageMultiplier : hub.getDamageDifficultyMultiplier();
}

}  // namespace

float healthScaling(bool withDifficulty, bool inMultiplayer) {
    const Ref<GameData> hub = GameData::Instance();
    if (!hub) return 1;
    const float balance =
        inMultiplayer ? multiplayerFactor(*hub, "MultiplayerHealthMultiplier", hub->multiplayerEnemyHealthScale) : 1;
    // A balance of 1.5 under a difficulty of 2 gives 3.
    return withDifficulty ? balance * healthDifficulty(*hub) : balance;
}

float damageScaling(bool withDifficulty, bool inMultiplayer) {
    const Ref<GameData> hub = GameData::Instance();
    if (!hub) return 1;
    const float balance =
        inMultiplayer ? multiplayerFactor(*hub, "MultiplayerDamageMultiplier", hub->multiplayerEnemyDamageScale) : 1;
    return withDifficulty ? balance * damageDifficulty(*hub) : balance;
}

}  // namespace corvane
