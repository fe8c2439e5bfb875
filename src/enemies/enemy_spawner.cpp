/*
 * Runs timed waves of enemies. The start picks the small and large kinds, measures them and fixes
 * the wave sizes from curves. An update then starts a coroutine for each wave that is due; it
 * spreads enemies over free floor points on a ring, and every enemy arrives through a coroutine of
 * its own. initializeEnemy enters arrivals in a list, which is swept in the late update to drop
 * those that are gone. The counts kept this way drive both the limit on living enemies and the
 * progress.
 */
#include "enemies/enemy_spawner.h"

#include <fmt/format.h>

#include <algorithm>

#include "combat/health/health_handler.h"
#include "combat/hero/character_traits.h"
#include "combat/movement/target_chase_handler.h"
#include "enemies/ai_handler.h"
#include "enemies/elite_enemy_handler.h"
#include "enemies/spawned_enemy_handler.h"
#include "enemies/swarm_enemy_handler.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "level/map/floor_probes.h"
#include "state/game_data.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

constexpr float kSecondsBetweenEnemies = 0.25f;
/// From a large enemy to the group that comes with it.
constexpr float kEscortDistance = 3;
constexpr float kMostProgressWhilePlacing = 0.99f;

int valueAt(int level, const Curve& own, const Curve& common) {
    return toInt((own.keys().size() > 1 ? own : common).evaluate(static_cast<float>(level)));
}

EnemyList joined(EnemyList first, const EnemyList& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

void EnemySpawner::describe(Type<EnemySpawner>& type) {
    DESCRIBE_FIELDS(type, enemiesLimitCurve, smallEnemiesPerWaveCurve, largeEnemiesPerWaveCurve,
                    smallEnemiesPerGroupCurve, waveIntervalCurve);
    DESCRIBE_FIELDS(type, spawnAroundPlayer, spawnDistance, spawnRadius, spawnTierTwoSmallEnemies,
                    spawnTierTwoLargeEnemies, numberOfWaves, showSkullIcon, enemyScale, defendArea, spawnElite,
                    spawnEliteDistance, healthMultiplier);
    DESCRIBE_STATE(type, _active, _enemiesLimit, _smallEnemiesPerWave, _largeEnemiesPerWave, _waveInterval,
                   _currentEnemiesCount, _spawnedEnemiesCount, _failedSpawnCount, _currentWaveNumber);
}

void EnemySpawner::onStart() {
    using enum EnemyType;
    _smallEnemiesList = spawnTierTwoSmallEnemies ? getSpecsOfType({ENEMY_TYPE_INFANTRY, ENEMY_TYPE_SCOUT})
                                                 : getSpecsOfType({ENEMY_TYPE_INFANTRY});
    _largeEnemiesList = spawnTierTwoLargeEnemies ? getSpecsOfType({ENEMY_TYPE_TANK, ENEMY_TYPE_ELITE})
                                                 : getSpecsOfType({ENEMY_TYPE_TANK});
    // The order matters: measuring and evaluating read the two lists, and reset reads the wave
    // interval that the curves give.
    measureLargestEnemy();
    evaluateCurves();
    reset();
}

EnemyList EnemySpawner::getSpecsOfType(std::initializer_list<EnemyType> types) {
    const GameData& hub = *GameData::Instance();
    EnemyList rows = EnemyConfig::getEnemiesOnPlanet(hub.getSessionPlanet(), hub.getSessionLevel());
    std::erase_if(rows, [&](const EnemySpecs* row) { return std::ranges::count(types, row->type) == 0; });
    return rows;
}

void EnemySpawner::measureLargestEnemy() {
    for (const EnemySpecs* row : joined(_smallEnemiesList, _largeEnemiesList)) {
        const Ref<SceneObject> enemy = EnemyConfig::getFromPool(row->id);
        if (!enemy) continue;
        if (const Ref<Collider> collider = enemy->find<Collider>()) {
            const Vec3 size = collider->bounds().size();
            // Half the wider horizontal side, over both lists. The field starts at 1, so smaller
            // enemies never bring it below that.
            _largestColliderRadius = std::max({_largestColliderRadius, size.x / 2, size.z / 2});
        }
        enemy->setActive(false);
    }
}

void EnemySpawner::evaluateCurves() {
    const GameData& hub = *GameData::Instance();
    const auto atThisLevel = [&](const Curve& own, const Curve& common) {
        return valueAt(hub.getSessionLevel(), own, common);
    };
    _enemiesLimit = atThisLevel(enemiesLimitCurve, hub.enemiesLimitCurve);
    _smallEnemiesPerGroup = atThisLevel(smallEnemiesPerGroupCurve, hub.smallEnemiesPerGroupCurve);
    _waveInterval = static_cast<float>(atThisLevel(waveIntervalCurve, hub.waveIntervalCurve));

    int small = _smallEnemiesList.empty() ? 0 : atThisLevel(smallEnemiesPerWaveCurve, hub.smallEnemiesPerWaveCurve);
    int large = atThisLevel(largeEnemiesPerWaveCurve, hub.largeEnemiesPerWaveCurve);
    // Without large kinds their share goes to the small ones: 6 small and 2 large become 8 and 0.
    if (_largeEnemiesList.empty()) small += std::exchange(large, 0);

    // A wave that is over the limit could never start. The large enemies give way first.
    _smallEnemiesPerWave = std::min(small, _enemiesLimit);
    // With a limit of 10, 8 small and 4 large end as 8 and 2.
    _largeEnemiesPerWave = std::min(large, _enemiesLimit - _smallEnemiesPerWave);
}

void EnemySpawner::logSpawnerSettings(int level) const {
    const GameData& hub = *GameData::Instance();
    Debug::Log(fmt::format("{} at level {}: {} small and {} large every {} s, {} at most", object().name(), level,
                           valueAt(level, smallEnemiesPerWaveCurve, hub.smallEnemiesPerWaveCurve),
                           valueAt(level, largeEnemiesPerWaveCurve, hub.largeEnemiesPerWaveCurve),
                           valueAt(level, waveIntervalCurve, hub.waveIntervalCurve),
                           valueAt(level, enemiesLimitCurve, hub.enemiesLimitCurve)));
}

void EnemySpawner::reset() {
    _currentWaveNumber = 0;
    pauseSpawner(0);
    _spawnedEnemies.clear();
    _currentEnemiesCount = 0;
    _spawnedEnemiesCount = 0;
    _failedSpawnCount = 0;
    _extraSpawnCount = 0;
}

void EnemySpawner::pauseSpawner(float pauseTime) {
    // Shifts the stamp so that the rest of the interval equals the pause: with an interval of 20 s
    // and a pause of 5 the last wave seems 15 s old.
    if (pauseTime >= 0) _lastWaveStamp = Time::now() - _waveInterval + pauseTime;
}

void EnemySpawner::onUpdate() {
    if (!_player) {
        _player = levelHero();
    }
    if (!_active) return;

    if (isWaveDue()) startWave();
    // startWave may just have raised the wave number, so the elite can come in the same frame as
    // the last wave. While there is no room for it, spawnElite stays set and the next frame tries
    // again.
    const bool isEliteDue = spawnElite && (numberOfWaves < 0 || hasStartedLastWave());
    if (isEliteDue && spawnEliteEnemy(object().position(), spawnEliteDistance)) spawnElite = false;
}

bool EnemySpawner::isWaveDue() const {
    // The whole wave has to fit: with a limit of 10 and waves of 6, the next one waits until 4 or
    // fewer are alive.
    return !hasStartedLastWave() && Time::now() - _lastWaveStamp > _waveInterval &&
           _currentEnemiesCount + enemiesPerWave() <= _enemiesLimit;
}

void EnemySpawner::startWave() {
    _lastWaveStamp = Time::now();
    startPlacing(spawnEnemies(_smallEnemiesPerWave, _largeEnemiesPerWave));
    if (numberOfWaves >= 0) ++_currentWaveNumber;
}

void EnemySpawner::startPlacing(Routine placement) {
    const RoutineHandle started = start(std::move(placement));
    _placements.push_back(started);
}

Routine EnemySpawner::spawnEnemies(int smallEnemiesCount, int largeEnemiesCount) {
    if (spawnAroundPlayer && !_player) co_return;
    const Vec3 origin = spawnAroundPlayer ? _player->position() : object().position();
    // Room for a whole group: a group ring of 1 and a widest collider radius of 1.5 need 2.5
    // around the point.
    const float clearance = spawnRadius + _largestColliderRadius;

    // Each point gets at most one large enemy and one group of small ones.
    std::vector<Vec3> points = getSpawns(origin, spawnDistance, clearance);
    while (!points.empty() && (smallEnemiesCount > 0 || largeEnemiesCount > 0)) {
        Vec3 point = Random::take(points);

        // Checked again at each point, because the loop pauses and the count can change meanwhile,
        // through arrivals and deaths alike. At the limit the remaining large ones are dropped,
        // not postponed.
        if (_currentEnemiesCount >= _enemiesLimit) largeEnemiesCount = 0;
        if (largeEnemiesCount > 0) {
            spawnEnemiesAt(point, _largeEnemiesList, 1);
            // Gives the enemy time to arrive, so that the limit counts it and the search beside it
            // sees the floor it takes.
            co_await WaitUtils::General::WaitFor50Ms;
            --largeEnemiesCount;
            const std::vector<Vec3> beside = getSpawns(point, kEscortDistance, clearance);
            if (beside.empty()) continue;
            point = Random::pick(beside);
        }

        // All or nothing: with 8 alive, 4 to come and a limit of 10, none of the 4 is placed.
        if (_currentEnemiesCount + smallEnemiesCount > _enemiesLimit) smallEnemiesCount = 0;
        if (smallEnemiesCount > 0) {
            const int groupSize = std::min(Random::range(1, _smallEnemiesPerGroup + 1), smallEnemiesCount);
            spawnEnemiesAt(point, _smallEnemiesList, groupSize);
            smallEnemiesCount -= groupSize;
            co_await WaitUtils::General::WaitFor50Ms;
        }
    }
}

std::vector<Vec3> EnemySpawner::getSpawns(Vec3 origin, float distance, float radius) const {
    // Whatever lies on the floor, coins and debris too, takes the point.
    return findFloorOnRing(origin, distance, radius, Physics::kDefaultMask);
}

void EnemySpawner::spawnEnemiesAt(Vec3 origin, const EnemyList& enemiesList, int enemyCount) {
    for (int i = 0; i < enemyCount; ++i) {
        const auto place = static_cast<float>(i);
        // Four enemies stand at 0, 90, 180 and 270 degrees, with delays of 0, 0.25, 0.5 and 0.75
        // s.
        const Vec3 point = pointOnRing(origin, spawnRadius, 360 * place / static_cast<float>(enemyCount));
        if (const EnemySpecs* row = getRandomWeightedEnemyFromList(enemiesList)) {
            startPlacing(spawnEnemyAt(row->id, point, place * kSecondsBetweenEnemies));
        } else {
            ++_failedSpawnCount;
        }
    }
}

const EnemySpecs* EnemySpawner::getRandomWeightedEnemyFromList(const EnemyList& enemiesList) {
    float total = 0;
    for (const EnemySpecs* row : enemiesList) total += row->weight;

    const float drawn = total * Random::value();
    float reached = 0;
    for (const EnemySpecs* row : enemiesList) {
        reached += row->weight;
        // A row's chance is its share of the total: with weights 1 and 3 and a draw of 2, the
        // first sum of 1 falls short and the second, 4, reaches it.
        if (drawn <= reached) return row;
    }
    return nullptr;
}

Routine EnemySpawner::spawnEnemyAt(EnemyIds enemyId, Vec3 spawnPosition, float delay) {
    co_await seconds(delay);
    if (const Ref<SceneObject> enemy = EnemyConfig::getFromPool(enemyId)) {
        initializeEnemy(*enemy, spawnPosition);
    } else {
        ++_failedSpawnCount;
    }
}

bool EnemySpawner::spawnEliteEnemy(Vec3 origin, float distance) {
    const std::vector<Vec3> points = getSpawns(origin, distance, _largestColliderRadius);
    // The place is settled before the pool is asked, so that a full ring never leaves an active
    // enemy without a position.
    if (points.empty()) return false;
    const EnemySpecs* row = getRandomWeightedEnemyFromList(joined(_smallEnemiesList, _largeEnemiesList));
    const Ref<SceneObject> enemy = row ? EnemyConfig::getFromPool(row->id) : nullptr;
    if (!enemy) return false;

    initializeEnemy(*enemy, Random::pick(points));
    ++_extraSpawnCount;
    // Added after initializeEnemy, whose health setting would otherwise overwrite the elite's.
    enemy->add<EliteEnemyHandler>();
    return true;
}

void EnemySpawner::initializeEnemy(SceneObject& enemy, Vec3 spawnPosition) {
    GameData::Instance()->IncreaseEnemySpawnCount();
    enemy.setPosition(spawnPosition);
    const Ref<AIHandler> brain = enemy.find<AIHandler>();
    _spawnedEnemies.push_back({enemy, brain, brain ? brain->lifeNumber() : 0});
    ++_currentEnemiesCount;
    ++_spawnedEnemiesCount;

    if (spawnAroundPlayer) enemy.add<SpawnedEnemyHandler>();
    if (showSkullIcon) enemy.add<SwarmEnemyHandler>()->setSizeGrowth(enemyScale);
    if (const auto chaser = enemy.find<TargetChaseHandler>(); chaser && defendArea) chaser->setDefendObject(object());
    if (const Ref<HealthHandler> health = enemy.find<HealthHandler>()) {
        health->setMaxHealth(toInt(static_cast<float>(health->getInitialHealth()) * healthMultiplier));
    }
}

bool EnemySpawner::SpawnedEnemy::isGone() const {
    // The pool can bring the same object back within a frame, active again; the life number then
    // tells that the enemy recorded here is gone.
    return !object || !object->isActive() || (brain && brain->lifeNumber() != lifeNumber);
}

void EnemySpawner::updateSpawnedEnemiesList() {
    std::erase_if(_spawnedEnemies, [](const SpawnedEnemy& enemy) { return enemy.isGone(); });
    _currentEnemiesCount = static_cast<int>(_spawnedEnemies.size());
    std::erase_if(_placements, [](const RoutineHandle& placement) { return !placement.isRunning(); });
}

float EnemySpawner::getProgress() const {
    const bool isPlacing = std::ranges::any_of(_placements, &RoutineHandle::isRunning);
    // Decided without the share, because a wave cut short by the limit or by lack of floor brings
    // fewer enemies than planned: 8 killed of 10 planned would stay at 0.8.
    if (numberOfWaves > 0 && hasStartedLastWave() && _currentEnemiesCount == 0 && !isPlacing) return 1;

    // Three waves of 8 with one elite and 2 failures give 1 + 24 - 2 = 23. Endless waves make the
    // product negative.
    const int planned = _extraSpawnCount + numberOfWaves * enemiesPerWave() - _failedSpawnCount;
    if (planned < 1) return 0;
    const float killed = static_cast<float>(_spawnedEnemiesCount - _currentEnemiesCount) / static_cast<float>(planned);
    // Held below 1 so that areAllEnemiesKilled stays false while enemies are still to come.
    return isPlacing ? std::min(killed, kMostProgressWhilePlacing) : killed;
}

}  // namespace corvane
