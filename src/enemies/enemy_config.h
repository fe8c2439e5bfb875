#pragma once

#include <string>

#include "enemies/enemy_ids.h"
#include "level/planet_ids.h"
#include "state/config/list_config.h"

namespace corvane {

class Sprite;

/// Scouts and infantry are the small enemies of a wave, tanks and elites the large ones.
CORVANE_ENUM(EnemyType, ENEMY_TYPE_SCOUT, ENEMY_TYPE_INFANTRY, ENEMY_TYPE_TANK, ENEMY_TYPE_ELITE);

/// One kind of enemy. `resourcePath` is its template.
struct EnemySpecs : IListItem<EnemyIds> {
    static void describe(Type<EnemySpecs>& row);

    /// Its chance of being picked, relative to the other rows.
    float weight = 0;
    PlanetIds planet = PlanetIds::PLANET_JUNGLE;
    int xp = 0;
    /// Further XP, by the player's level.
    Curve expCurve;
    EnemyType type = EnemyType::ENEMY_TYPE_SCOUT;
    /// The lowest level index at which it appears on its planet.
    int levelLock = 0;
    std::string description;
    AssetRef<Sprite> icon;
    Ref<SceneObject> HologramIndicatorTemplate;
    bool spawnInSpaceBase = false;
    /// The lowest player level at which it appears in the space base.
    int spaceBaseLevelLock = 0;
};

// TODO(enemies): the other queries, and restoring a pooled enemy's size.
class EnemyConfig : public ListConfig<EnemySpecs, EnemyIds> {
public:
    /// At the start of a mission: forgets the last one's pools and planet list.
    static void initialize();
    /// The rows that appear there; a level below 0 unlocks them all. The next query for another place changes the list.
    static const std::vector<EnemySpecs*>& getEnemySpecsList(PlanetIds planet, int planetLevel);
    static std::vector<EnemyIds> getEnemyIdsOnPlanet(PlanetIds planet, int level);
};

}  // namespace corvane
