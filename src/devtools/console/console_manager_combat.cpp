// The commands of the fight: the cheats, the hero, his robot, the enemies, the bots and the camera.

#include "combat/camera/camera_follow.h"
#include "combat/hero/character_traits.h"
#include "combat/hero/player_health_handler.h"
#include "combat/hero/player_shooting_handler.h"
#include "combat/hero/third_person_character.h"
#include "devtools/console/console_manager.h"
#include "enemies/enemy_spawner.h"
#include "enemies/kinds/goblin_spawner.h"
#include "engine/render/camera.h"
#include "leaderboards/ghost_ai.h"
#include "leaderboards/ghost_controller.h"
#include "level/session/level_controller.h"
#include "live_events/live_events_controller.h"
#include "skills/robot/robot_friend_controller.h"
#include "state/debug.h"
#include "state/game_data.h"

namespace corvane {
namespace {

/// The entry of the hero's god mode that this console holds; the hero's start holds another, which stays.
constexpr std::string_view kGodModeSource = "GodModeConsoleCommand";
constexpr std::string_view kRobotGodModeSource = "RobotGodModeConsoleCommand";
constexpr float kNoTimeLimit = -1;
/// Nearly still: the bots' own speed is left positive.
constexpr float kSlowBotSpeed = 0.0001f;

}  // namespace

/// Only the console's own entry: a hero who started with the cheat on stays invulnerable until the next hero starts.
void ConsoleManager::applyGodMode() {
    const Ref<SceneObject> hero = levelHero();
    if (!hero) return;
    if (const Ref<HealthHandler> health = hero->find<HealthHandler>())
        health->SetGodMode(godMode, kGodModeSource, kNoTimeLimit);
}

void ConsoleManager::applyRobotGodMode() {
    const Ref<RobotFriendController> robot = findAny<RobotFriendController>();
    if (!robot) return;
    if (const Ref<HealthHandler> health = robot->object().find<HealthHandler>()) {
        health->SetGodMode(godModeRobo, kRobotGodModeSource, kNoTimeLimit);
    }
}

/// The gear slots read the cooldown when they are set up, so a mission sets them up again. Elsewhere the next mission
/// takes the flag up.
void ConsoleManager::applyCooldown() {
    if (const Ref<LevelController> level = LevelController::Instance()) level->populatePlayerSkills();
}

/// The hero equips his weapon again, so that the damage applies at once. "dmg -1" gives the weapon its own back.
void ConsoleManager::setWeaponDamage(const std::string& text) {
    const Ref<SceneObject> hero = levelHero();
    if (!hero) return;
    if (text.empty()) return;
    playerWeaponDamage = getIntFromArgs(text);
    if (const Ref<PlayerShootingHandler> shooting = hero->find<PlayerShootingHandler>()) {
        shooting->equipWeapon(GameData::Instance()->getActiveWeapon());
    }
}

void ConsoleManager::killPlayer() {
    const Ref<SceneObject> hero = levelHero();
    const Ref<PlayerHealthHandler> health = hero ? hero->find<PlayerHealthHandler>() : nullptr;
    if (!health) return;
    health->getHit({0, 0, 1}, health->fatalDamage, DamageType::TYPE_DEFAULT, {}, false, "");
}

/// At the mission's own level unless one is given.
void ConsoleManager::logSpawners(const std::string& text) {
    const int level = text.empty() ? GameData::Instance()->getSessionLevel() : getIntFromArgs(text);
    for (const Ref<EnemySpawner>& spawner : findEvery<EnemySpawner>()) spawner->logSpawnerSettings(level);
}

void ConsoleManager::addGhosts(int count) {
    const Ref<GhostController> spawner = GhostController::Instance();
    if (!spawner) return;
    for (int ghost = std::max(count, 1); ghost > 0; --ghost) spawner->spawnGhost();
}

/// Whether it comes still follows the goblin's own rules.
void ConsoleManager::spawnGoblin() {
    if (!LevelController::Instance()) return;
    const Ref<GoblinSpawner> spawner = GoblinSpawner::Instance();
    if (!spawner) return;
    spawner->spawnPercent = 1;
    spawner->TryToSpawnGoblin(0);
}

void ConsoleManager::setCameraDistance(const std::string& text) {
    const Ref<LevelController> level = LevelController::Instance();
    if (!level || !level->mainCamera) return;
    if (const Ref<CameraFollow> follow = level->mainCamera->object().find<CameraFollow>())
        follow->yOffset = getFloatFromArgs(text);
}

/// The horde that runs now, else the schedule's first, so that the mode can be tried between events too.
void ConsoleManager::startHorde() {
    const Ref<LiveEventsController> events = LiveEventsController::Instance();
    std::shared_ptr<LiveEvent> horde = events ? events->findActiveEvent("HORDE") : nullptr;
    if (!horde && events) {
        for (const auto& event : events->getEvents(false)) {
            if (event->eventType == "HORDE") {
                horde = event;
                break;
            }
        }
    }
    if (!horde) return Debug::LogWarning("horde: the schedule has no horde event");
    events->playLiveEvent(horde);
}

void ConsoleManager::slowBots() {
    for (const Ref<GhostAI>& bot : findEvery<GhostAI>()) {
        if (const Ref<ThirdPersonCharacter> character = bot->character()) character->SetBotSpeed(kSlowBotSpeed);
    }
}

}  // namespace corvane
