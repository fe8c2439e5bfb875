/*
 * Spawns the robot companion near the hero and counts down to a new one after it dies. A spawn is
 * requested through the _spawnRoboBuddy flag, which onUpdate acts on while the hero lives and
 * which stays set until an attempt gets through. The robot's death callback starts the timer, and
 * the timer raises the flag again, which closes the circle.
 */
#include "skills/robot/robo_buddy_spawner.h"

#include "combat/health/health_handler.h"
#include "combat/hero/character_traits.h"
#include "enemies/ai_handler.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/image.h"
#include "level/map/floor_probes.h"
#include "level/session/level_controller.h"
#include "skills/gear/skill_config.h"
#include "skills/robot/equipped_class.h"

namespace corvane {
namespace {

constexpr float kRingRadius = 4;
constexpr float kClearance = 1;
constexpr float kArrivalSeconds = 1;
constexpr int kLastProtectedMission = 2;
constexpr float kProtectedHealthShare = 0.25f;

/// The robot is the newcomer's guide, and must not be lost while it has things to explain.
bool isRobotProtected() {
    const GameData& hub = *GameData::Instance();
    // Both conditions must hold: once the top mission number is 3, protection ends even with the
    // tutorial unfinished.
    return !hub.isTutorialCompleted() && hub.topMissionNumber() <= kLastProtectedMission;
}

}  // namespace

void RoboBuddySpawner::describe(Type<RoboBuddySpawner>& type) {
    DESCRIBE_FIELDS(type, respawnTime, warpEffect, roboBuddyTimer, roboBuddyTimerFill);
    DESCRIBE_STATE(type, _isTimerOn, _spawnRoboBuddy);
}

void RoboBuddySpawner::onStart() {
    // Read once here, so a robot skill unlocked later does not change this spawner.
    robotIsAvailable = !equippedClass().RobotClassSkill->IsLocked();
    if (const Ref<SceneObject> hero = levelHero()) _playerHealthHandler = hero->find<HealthHandler>();
    roboBuddyTimer->setActive(false);
}

// The timer goes first, so a countdown that ends can lead to a spawn in the same frame.
void RoboBuddySpawner::onUpdate() {
    if (_isTimerOn) runTimer();
    if (_spawnRoboBuddy && _playerHealthHandler && !_playerHealthHandler->isDead()) spawnRoboBuddy();
}

void RoboBuddySpawner::runTimer() {
    _currentRespawnTime += Time::delta();
    roboBuddyTimerFill->setFillAmount(_currentRespawnTime / respawnTime);
    if (_currentRespawnTime <= respawnTime) return;
    _spawnRoboBuddy = true;
    _isTimerOn = false;
    // The full timer stays visible for the same second that the robot takes to arrive.
    start(hideTimer(kArrivalSeconds));
}

Routine RoboBuddySpawner::spawnRoboBuddy(float delay) {
    co_await seconds(delay);
    // Due from now on: without ground around the hero it is tried again every frame.
    _spawnRoboBuddy = true;
    spawnRoboBuddy();
}

void RoboBuddySpawner::spawnRoboBuddy() {
    // Only what every cast ignores lets a probe through to the ground.
    const std::vector<Vec3> spawns =
        findFloorOnRing(levelHero()->position(), kRingRadius, kClearance, Physics::kDefaultMask);
    if (spawns.empty()) return;

    const Ref<SceneObject> robot = SkillConfig::getFromPool(SkillIds::PLAYER_SKILL_ROBO_BUDDY, false);
    // The pools are emptied as soon as the mission is being left.
    if (!robot) return;
    // Kept inactive while it is set up; activateRoboBuddy switches it on once the warp effect has
    // had its second.
    robot->setActive(false);
    robot->find<AIHandler>()->spawnEffect = PoolIds::POOLED_UNNASSIGNED;
    HealthHandler& health = *robot->find<HealthHandler>();
    health.addOnDeathCallback({this, &RoboBuddySpawner::respawnRoboBuddy});
    setActiveIfAny(health.healthBarRoot, true);
    // With a maximum health of 200, for example, the protected robot's minimum is 50.
    if (isRobotProtected()) health.setMinHealth(static_cast<float>(health.getMaxHealth()) * kProtectedHealthShare);

    if (robotIsAvailable) {
        const Vec3 point = Random::pick(spawns);
        start(activateRoboBuddy(robot, point, kArrivalSeconds));
        instantiate(warpEffect, point);
    }
    // Also cleared when the robot is not available, which ends the attempts. The two early returns
    // above leave it set, so the next frame tries again.
    _spawnRoboBuddy = false;
}

void RoboBuddySpawner::respawnRoboBuddy() {
    // A spawn that is due or a countdown that is running is left alone, so a repeated call cannot
    // restart the clock.
    if (_spawnRoboBuddy || _isTimerOn) return;
    _currentRespawnTime = 0;
    _isTimerOn = true;
    roboBuddyTimerFill->setFillAmount(0);
    roboBuddyTimer->setActive(true);
}

Routine RoboBuddySpawner::activateRoboBuddy(Ref<SceneObject> robot, Vec3 position, float delay) {
    co_await seconds(delay);
    // The robot may have gone during the wait.
    if (!robot) co_return;
    // Moved before it is activated, so it does not appear at its old position first.
    robot->setPosition(position);
    robot->setActive(true);
    LevelController::Instance()->PlayerRobot = robot;
}

Routine RoboBuddySpawner::hideTimer(float delay) {
    co_await seconds(delay);
    roboBuddyTimer->setActive(false);
}

}  // namespace corvane
