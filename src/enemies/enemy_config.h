#pragma once

#include <optional>
#include <string>
#include <vector>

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

    /// The size of the first copy that the pool handed out, to which later ones are restored.
    bool initialized = false;
    Vec3 initialScale;
    Vec3 initialColliderSize;
    Vec3 initialColliderCenter;
};

/// One weighted choice in a table of waves.
struct EnemySpawnConfig {
    static void describe(Type<EnemySpawnConfig>& type);

    EnemyIds enemyId = EnemyIds::ENEMY_NONE;
    float weight = 0;
};

/// Rows of the enemy table, in its order.
using EnemyList = std::vector<const EnemySpecs*>;

/// Every kind of enemy, with a pool for each.
class EnemyConfig : public ListConfig<EnemySpecs, EnemyIds> {
public:
    /// For the start of a mission: destroys the pooled enemies and forgets the last list.
    static void initialize();

    /// The rows that a planet fields at a level index; at any level when that is negative. The space base also borrows
    /// rows of other planets and keeps five at random, so the answer is remembered: the list is shared, and changes
    /// with the next different question.
    static const EnemyList& getEnemySpecsList(PlanetIds planet, int planetLevel);
    static EnemyList getEnemiesOnPlanet(PlanetIds planet, int level) { return getEnemySpecsList(planet, level); }
    static std::vector<EnemyIds> getEnemyIdsOnPlanet(PlanetIds planet, int level);
    /// Of any level. Null, with an error, when the planet has none.
    static const EnemySpecs* getRandomOfType(PlanetIds planet, EnemyType type);

    /// An active enemy of its original size and health that guards nothing; none when the row has no pool.
    static Ref<SceneObject> getFromPool(EnemyIds id);
    static std::optional<EnemyType> getEnemyType(EnemyIds enemyID);
};

}  // namespace corvane
