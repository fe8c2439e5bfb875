/*
 * Answers which enemies a planet fields and hands out pooled copies of them in their original
 * state. The planet queries go through getEnemySpecsList, which keeps its last answer in the run
 * state and rebuilds it for a different planet or level, or when it is empty. getFromPool repairs
 * a copy on its way out rather than on its return, using the size stored in the enemy's own row.
 */
#include "enemies/enemy_config.h"

#include "combat/health/health_handler.h"
#include "combat/movement/target_chase_handler.h"
#include "enemies/enemy_size.h"
#include "engine/core/run_state.h"
#include "engine/ui/sprite.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

constexpr int kMostKindsInSpaceBase = 5;
constexpr int kAnyLevel = -1;

struct LastPlanetList {
    EnemyList _enemySpecsList;
    PlanetIds _cachedPlanetId{};
    int _cachedPlanetLevel = 0;
};

bool isFielded(const EnemySpecs& row, PlanetIds planet, int planetLevel) {
    // A negative level lets every lock pass; otherwise level 3 admits locks up to 3.
    if (row.planet == planet && (planetLevel < 0 || row.levelLock <= planetLevel)) return true;
    return planet == PlanetIds::PLANET_BASE && row.spawnInSpaceBase &&
           GameData::Instance()->getPlayerLevel() >= row.spaceBaseLevelLock;
}

/// Takes back what the spawner or the objective of its last life gave it.
void forgetLastLife(const SceneObject& enemy) {
    if (const auto chaser = enemy.find<TargetChaseHandler>()) chaser->setDefendObject(nullptr);
    if (const auto health = enemy.find<HealthHandler>()) health->setMaxHealth(health->getInitialHealth());
}

}  // namespace

void EnemySpecs::describe(Type<EnemySpecs>& row) {
    row.base<IListItem>();
    DESCRIBE_FIELDS(row, weight, planet, xp, expCurve, type, levelLock, description, icon, HologramIndicatorTemplate,
                    spawnInSpaceBase, spaceBaseLevelLock);
}

void EnemySpawnConfig::describe(Type<EnemySpawnConfig>& type) { DESCRIBE_FIELDS(type, enemyId, weight); }

void EnemyConfig::initialize() {
    clearOpenPools();
    // An empty list never passes for a remembered one, so the next query rebuilds it even for the
    // same planet and level.
    runState<LastPlanetList>()._enemySpecsList.clear();
}

const EnemyList& EnemyConfig::getEnemySpecsList(PlanetIds planet, int planetLevel) {
    LastPlanetList& last = runState<LastPlanetList>();
    EnemyList& rows = last._enemySpecsList;
    if (!rows.empty() && planet == last._cachedPlanetId && planetLevel == last._cachedPlanetLevel) return rows;

    last._cachedPlanetId = planet;
    last._cachedPlanetLevel = planetLevel;
    rows.clear();
    for (const EnemySpecs& row : getSpecsList()) {
        if (isFielded(row, planet, planetLevel)) rows.push_back(&row);
    }
    // Drops rows at random until five are left: eight rows lose three. Asking again with the same
    // planet and level returns the same five.
    while (planet == PlanetIds::PLANET_BASE && std::ssize(rows) > kMostKindsInSpaceBase) {
        rows.erase(rows.begin() + Utils::random(static_cast<int>(rows.size())));
    }
    return rows;
}

std::vector<EnemyIds> EnemyConfig::getEnemyIdsOnPlanet(PlanetIds planet, int level) {
    std::vector<EnemyIds> ids;
    for (const EnemySpecs* row : getEnemySpecsList(planet, level)) ids.push_back(row->id);
    return ids;
}

const EnemySpecs* EnemyConfig::getRandomOfType(PlanetIds planet, EnemyType type) {
    // A copy, so that the filter leaves the shared list whole.
    EnemyList rows = getEnemiesOnPlanet(planet, kAnyLevel);
    std::erase_if(rows, [type](const EnemySpecs* row) { return row->type != type; });
    if (!rows.empty()) return Random::pick(rows);

    Debug::LogError("The enemy table has no " + enumName(type) + " for " + enumName(planet));
    return nullptr;
}

Ref<SceneObject> EnemyConfig::getFromPool(EnemyIds id) {
    const Ref<SceneObject> enemy = ListConfig::getFromPool(id);
    if (!enemy) return {};

    forgetLastLife(*enemy);
    EnemySpecs& row = *getSpecs(id);
    // The first copy handed out supplies the measure; later ones may have been grown in an earlier
    // life and are set back to it.
    if (row.initialized) {
        EnemySize{row.initialScale, row.initialColliderSize, row.initialColliderCenter}.applyTo(*enemy);
    } else {
        const EnemySize size = EnemySize::of(*enemy);
        row.initialized = true;
        row.initialScale = size.scale;
        row.initialColliderSize = size.colliderSize;
        row.initialColliderCenter = size.colliderCenter;
    }
    return enemy;
}

std::optional<EnemyType> EnemyConfig::getEnemyType(EnemyIds enemyID) {
    const EnemySpecs* row = getSpecs(enemyID);
    return row ? std::optional(row->type) : std::nullopt;
}

}  // namespace corvane
