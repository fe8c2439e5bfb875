/*
 * Creates the goblin at the start of the level, keeps it inactive, and brings it out after a delay
 * if the roll and the state of the game allow it. The chain runs from onStart() through
 * TryToSpawnGoblin() and spawnAfter() to initializeGoblin(), which needs a free spot before it
 * activates anything. The goblin is measured before the first attempt, because the ring search
 * uses its size.
 */
#include "enemies/kinds/goblin_spawner.h"

#include <algorithm>

#include "combat/health/health_handler.h"
#include "combat/hero/character_traits.h"
#include "enemies/kinds/goblin_ai.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "level/map/floor_probes.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

constexpr int kMostPlacementTries = 10;

}  // namespace

void GoblinSpawner::describe(Type<GoblinSpawner>& type) {
    DESCRIBE_FIELDS(type, spawnAroundPlayer, spawnRadius, canBeSpawnOnBossFight, minSpawnDistance, maxSpawnDistance,
                    minSpawnDelay, maxSpawnDelay, spawnPercent, healthMultiplier, exp, goblinTemplate);
    DESCRIBE_STATE(type, goblinWasAlreadySpawnedOnMission);
}

void GoblinSpawner::onStart() {
    spawnPercent =
        RemoteConfigManager::GetNonNegativeResourceAttribute("Gameplay", "GoblinSpawnFrequency", spawnPercent);
    if (!goblinTemplate) return;
    _goblin = instantiate(goblinTemplate);
    measureGoblin();
    // Sorting the two limits lets a pair entered the wrong way round still give a valid range.
    TryToSpawnGoblin(Random::range(std::min(minSpawnDelay, maxSpawnDelay), std::max(minSpawnDelay, maxSpawnDelay)));
}

void GoblinSpawner::measureGoblin() {
    _goblin->setActive(true);
    const Vec3 size = _goblin->find<Collider>()->bounds().size();
    // Takes the wider horizontal side and ignores height. A goblin 2 wide and 1 deep gives 2, and
    // with a spawnRadius of 1 the ring search then asks for 3.
    _largestColliderRadius = std::max({_largestColliderRadius, size.x, size.z});
    _goblin->setActive(false);
}

void GoblinSpawner::TryToSpawnGoblin(float delay) {
    const GameData& hub = *GameData::Instance();
    if (hub.isLiveEventSession()) return;
    // The comparison includes equality, so a spawnPercent of 1 passes even on a roll of exactly 1.
    const bool isLucky = Utils::random(1.0f) <= spawnPercent;
    const bool isWelcome = hub.isTutorialCompleted() && (canBeSpawnOnBossFight || !hub.isBossLevel());
    if (isLucky && isWelcome && !goblinWasAlreadySpawnedOnMission) start(spawnAfter(delay));
}

Routine GoblinSpawner::spawnAfter(float delay) {
    co_await seconds(delay);
    // The goblin may have been destroyed during the wait.
    if (_goblin) initializeGoblin(*_goblin);
}

void GoblinSpawner::initializeGoblin(SceneObject& goblin) {
    // Without a spot nothing changes: the goblin stays inactive and the mission flag stays false,
    // so a later TryToSpawnGoblin() can still succeed.
    if (!setSpawnPosition(goblin)) return;
    goblin.setActive(true);
    goblinWasAlreadySpawnedOnMission = true;
    goblin.find<HealthHandler>()->increaseMaxHealth(healthMultiplier);
    goblin.find<GoblinAI>()->SetExp(exp);
    GameData::Instance()->setGoblinStatus("notKilled");
}

bool GoblinSpawner::setSpawnPosition(SceneObject& enemy) {
    for (int tries = 0; tries < kMostPlacementTries; ++tries) {
        if (const std::vector<Vec3> points = drawSpawnRing(); !points.empty()) {
            enemy.setPosition(Random::pick(points));
            return true;
        }
        // After one failure the search moves to the hero for the remaining tries. This overwrites
        // the setting itself, so later calls start from the hero as well.
        spawnAroundPlayer = true;
    }
    return false;
}

std::vector<Vec3> GoblinSpawner::drawSpawnRing() const {
    // Without a hero the ring falls back to the spawner's own position.
    const Ref<SceneObject> hero = spawnAroundPlayer ? levelHero() : nullptr;
    return findFloorOnRing(
        hero ? hero->position() : object().position(),
        Random::range(std::min(minSpawnDistance, maxSpawnDistance), std::max(minSpawnDistance, maxSpawnDistance)),
        spawnRadius + _largestColliderRadius, Physics::kDefaultMask);
}

}  // namespace corvane
