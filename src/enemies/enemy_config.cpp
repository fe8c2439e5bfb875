#include "enemies/enemy_config.h"

#include "engine/core/run_state.h"
#include "engine/ui/sprite.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

constexpr int kMostKindsInBase = 5;

struct PlanetList {
    std::vector<EnemySpecs*> _enemySpecsList;
    PlanetIds _cachedPlanetId{};
    int _cachedPlanetLevel = 0;
};

bool appearsOn(const EnemySpecs& row, PlanetIds planet, int level) {
    if (row.planet == planet && (level < 0 || row.levelLock <= level)) return true;
    return planet == PlanetIds::PLANET_BASE && row.spawnInSpaceBase &&
           GameData::Instance()->getPlayerLevel() >= row.spaceBaseLevelLock;
}

}  // namespace

void EnemySpecs::describe(Type<EnemySpecs>& row) {
    row.base<IListItem>();
    DESCRIBE_FIELDS(row, weight, planet, xp, expCurve, type, levelLock, description, icon, HologramIndicatorTemplate,
                    spawnInSpaceBase, spaceBaseLevelLock);
}

void EnemyConfig::initialize() {
    clearPools();
    runState<PlanetList>() = {};
}

const std::vector<EnemySpecs*>& EnemyConfig::getEnemySpecsList(PlanetIds planet, int planetLevel) {
    auto& [rows, cachedPlanet, cachedLevel] = runState<PlanetList>();
    if (!rows.empty() && planet == cachedPlanet && planetLevel == cachedLevel) return rows;

    cachedPlanet = planet;
    cachedLevel = planetLevel;
    rows.clear();
    for (EnemySpecs& row : getSpecsList()) {
        if (appearsOn(row, planet, planetLevel)) rows.push_back(&row);
    }
    while (planet == PlanetIds::PLANET_BASE && std::ssize(rows) > kMostKindsInBase) {
        rows.erase(rows.begin() + Utils::random(static_cast<int>(rows.size())));
    }
    return rows;
}

std::vector<EnemyIds> EnemyConfig::getEnemyIdsOnPlanet(PlanetIds planet, int level) {
    std::vector<EnemyIds> ids;
    for (const EnemySpecs* row : getEnemySpecsList(planet, level)) ids.push_back(row->id);
    return ids;
}

}  // namespace corvane
