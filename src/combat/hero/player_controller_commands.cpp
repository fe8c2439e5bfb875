/*
 * Lets testers switch the control scheme, widen the coin range and ring a character with enemies
 * from the debug console. The first three commands write to shared game state, while "mobs" works
 * from where the character that owns it stands. Argument text that does not parse changes nothing.
 */
#include "combat/hero/player_controller.h"
#include "enemies/enemy_config.h"
#include "engine/core/text.h"
#include "level/pickups/collectible_handler.h"
#include "state/console_command_manager.h"
#include "state/game_data.h"

namespace corvane {
namespace {

// The wrap-around and the range check both rest on this, so it has to match ControlsType, whose
// values are taken to run from 0.
constexpr int kSchemeCount = 3;
constexpr float kMobRingRadius = 4;

void switchToNextControls() {
    const Ref<GameData> hub = GameData::Instance();
    hub->setControlsType(static_cast<ControlsType>((static_cast<int>(hub->getControlsType()) + 1) % kSchemeCount));
}

void switchControlsTo(const std::string& argument) {
    const int number = parseInt(argument).value_or(0);
    // The console counts from 1 and the enum from 0: "3" gives value 2. Text that is no number
    // becomes 0 and is refused here.
    if (number < 1 || number > kSchemeCount) return;
    GameData::Instance()->setControlsType(static_cast<ControlsType>(number - 1));
}

void changeCoinsRange(const std::string& argument) {
    if (const std::optional<float> range = parseFloat(argument)) CollectibleHandler::ATTRACT_DISTANCE() = *range;
}

}  // namespace

/// Every character takes them over as it starts, bots too, so "mobs" rings the one that started last.
void PlayerController::registerCommands() {
    constexpr auto add = &ConsoleCommandManager::RegisterConsoleCommand;
    add("debugswitchcontrols", {this, &switchToNextControls}, "Switching player's controls");
    add("debugswitchcontrolstotype", {this, &switchControlsTo},
        "Switchting player's controls to given type [1, 2 or 3]");
    add("changecoinsrange", {this, &changeCoinsRange},
        "Changing range between corvane and coins needed to attract coins");
    add("mobs", {this, &PlayerController::spawnMobs}, "Spawning x enemies around you");
}

void PlayerController::spawnMobs(const std::string& argument) {
    const int count = parseInt(argument).value_or(0);
    const Vec3 centre = object().position() + object().forward();
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> enemy = EnemyConfig::getFromPool(EnemyIds::ENEMY_DESERT_INFANTRY);
        if (!enemy) continue;
        // A count of 4 puts the enemies at 0, 90, 180 and 270 degrees. A count of 0 or less skips
        // the loop, so the division never meets a zero.
        const float degrees = 360.0f / static_cast<float>(count) * static_cast<float>(i);
        enemy->setPosition(centre + Quat::angleAxis(degrees, Vec3::up()).forward() * kMobRingRadius);
    }
}

}  // namespace corvane
