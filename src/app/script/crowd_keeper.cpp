/*
 * Fills a running mission with a steady crowd. The start makes the hero invulnerable and sizes the
 * pools by the wanted numbers; after that each update counts what is still there and tops it up
 * from those pools at random places around the hero. Shots are counted from a list kept here,
 * enemies and pickups from the level's own lists.
 */
#include "app/script/crowd_keeper.h"

#include "combat/health/health_handler.h"
#include "combat/projectiles/bullet_handler.h"
#include "enemies/enemy_config.h"
#include "enemies/enemy_spawner.h"
#include "engine/core/random.h"
#include "level/pickups/collectible_handler.h"
#include "level/session/level_controller.h"
#include "level/session/level_info.h"
#include "state/config/pool_config.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr PoolIds kShot = PoolIds::POOLED_SMALL_BULLET;
constexpr PoolIds kPickup = PoolIds::POOLED_COLLECTIBLE_COIN_SMALL;
constexpr int kMostAddedPerFrame = 10;
constexpr float kNearest = 5;
constexpr float kFarthest = 16;
constexpr float kShotSpeed = 6;
constexpr float kShotRange = 18;

SceneObject& hero() { return *LevelController::Instance()->player; }

// Works on a copy of the row, so the row in the table keeps its own pool size.
template <class Config, class Id>
void growPool(Id id, int size) {
    auto row = *Config::getSpecs(id);
    row.poolSize = size;
    Config::AddNewElementsToPool(row);
}

}  // namespace

void CrowdKeeper::describe(Type<CrowdKeeper>& type) { DESCRIBE_STATE(type, enemies, shots, pickups); }

// The wanted numbers must be in place by now, since the pools take their sizes from them;
// readCrowd sets them right after adding the component.
void CrowdKeeper::onStart() {
    hero().find<HealthHandler>()->SetGodMode(true, "CrowdKeeper", 0);
    growPool<PoolConfig>(kShot, wantedShots);
    growPool<PoolConfig>(kPickup, wantedPickups);
    const GameData& hub = *GameData::Instance();
    for (const EnemyIds id : EnemyConfig::getEnemyIdsOnPlanet(hub.getSessionPlanet(), hub.getSessionLevel())) {
        growPool<EnemyConfig>(id, wantedEnemies);
    }
}

void CrowdKeeper::onUpdate() {
    if (!hero().isActive()) return;
    // A shot that is gone or no longer active leaves the list and so makes room for a new one.
    std::erase_if(ownShots, [](const Ref<SceneObject>& shot) { return !shot || !shot->isActive(); });
    shots = static_cast<int>(ownShots.size());
    pickups = static_cast<int>(CollectibleHandler::getCollectibles().size());
    enemies = static_cast<int>(std::ranges::count_if(LevelInfo::Instance()->getObjects(), [](const ObjectInfo& unit) {
        return unit.aiHandler && unit.obj && unit.obj->isActive() && unit.isOfType(HealthType::TYPE_HOSTILE);
    }));

    // Additions are spread over frames: with 3 enemies of 25 wanted, 10 come in this frame, 10 in
    // the next and 2 in the one after. When a pool gives nothing, the next frame counts again and
    // makes another attempt.
    for (int added = 0; added < kMostAddedPerFrame; ++added) {
        if (enemies + added < wantedEnemies) addEnemy();
        if (shots + added < wantedShots) addShot();
        if (pickups + added < wantedPickups) addPickup();
    }
}

Vec3 CrowdKeeper::drawPlace(float nearest, float farthest) {
    const Vec3 direction = Vec3::fromXZ(Random::onUnitCircle());
    return hero().position().flat() + direction * Random::range(nearest, farthest);
}

// Launching the next mission empties the pools while this one still fades out, and then they give nothing.
void CrowdKeeper::addEnemy() {
    const GameData& hub = *GameData::Instance();
    const EnemyList& kinds = EnemyConfig::getEnemySpecsList(hub.getSessionPlanet(), hub.getSessionLevel());
    const Ref<SceneObject> enemy = EnemyConfig::getFromPool(EnemySpawner::getRandomWeightedEnemyFromList(kinds)->id);
    if (enemy) enemy->setPosition(drawPlace(kNearest, kFarthest));
}

void CrowdKeeper::addShot() {
    const Ref<SceneObject> shot = PoolConfig::getFromPool(kShot);
    if (!shot) return;
    ownShots.push_back(shot);
    shot->setPosition(drawPlace(kNearest, kFarthest).withY(1));
    BulletHandler& bullet = *shot->find<BulletHandler>();
    bullet.maxRange = kShotRange;
    bullet.init(kShotSpeed, 0, 1, DamageType::TYPE_DEFAULT, {}, 0);
    // The shot starts at least 5 from the hero and its target lies at most 5 away, so it flies
    // inwards, level at height 1.
    bullet.setTarget(drawPlace(0, kNearest).withY(1));
}

void CrowdKeeper::addPickup() {
    const Ref<SceneObject> pickup = PoolConfig::getFromPool(kPickup);
    if (pickup) pickup->setPosition(drawPlace(kNearest, kFarthest).withY(1));
}

}  // namespace corvane
