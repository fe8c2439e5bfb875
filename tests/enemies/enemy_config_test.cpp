/*
 * Checks the table that says which enemies a planet may field, by type and by level. One test
 * reads the shipped table; the others swap in a few rows of their own, so that their results do
 * not depend on it.
 */
#include <set>

#include "support/enemy_test.h"

namespace corvane {
namespace {

using enum EnemyIds;
using enum EnemyType;
using enum PlanetIds;
using testing::ElementsAre;

// Lets a test work with a table of its own.
class EnemyTable : public GameTest {
protected:
    void replaceRows(std::string_view rows) {
        // The old table has to go at once, because lookups are static and go through the one
        // current instance.
        destroyNow(EnemyConfig::Instance());
        spawn(fmt::format("EnemyConfig: {{specs: [{}]}}", rows));
    }
};

TEST_F(EnemyTable, GivesEveryPlanetInfantryFromTheStartAndBothLargeTypes) {
    for (const PlanetIds planet : {PLANET_JUNGLE, PLANET_DESERT, PLANET_ICE, PLANET_LAVA}) {
        EXPECT_THAT(EnemyConfig::getEnemiesOnPlanet(planet, 0),
                    testing::Contains(testing::Field(&EnemySpecs::type, ENEMY_TYPE_INFANTRY)));
        for (const EnemyType type : {ENEMY_TYPE_TANK, ENEMY_TYPE_ELITE}) {
            // The pointer is null when the planet has no row of that type, so it is asserted
            // before use.
            const EnemySpecs* row = EnemyConfig::getRandomOfType(planet, type);
            ASSERT_TRUE(row);
            EXPECT_EQ(row->planet, planet);
            EXPECT_EQ(EnemyConfig::getEnemyType(row->id), type);
        }
    }
}

// The row locked at level 4 is missing at 3 and present from 4 on, and level -1 lifts the lock.
// Results keep the order of the rows.
TEST_F(EnemyTable, UnlocksRowsByLevelAndReportsATypeThatAPlanetLacks) {
    replaceRows(R"({id: ENEMY_ICE_TANK, planet: PLANET_ICE, levelLock: 4}, {id: ENEMY_ICE_SCOUT, planet: PLANET_ICE},
                   {id: ENEMY_LAVA_TANK, planet: PLANET_LAVA})");
    EXPECT_THAT(EnemyConfig::getEnemyIdsOnPlanet(PLANET_ICE, 3), ElementsAre(ENEMY_ICE_SCOUT));
    EXPECT_THAT(EnemyConfig::getEnemyIdsOnPlanet(PLANET_ICE, 4), ElementsAre(ENEMY_ICE_TANK, ENEMY_ICE_SCOUT));
    EXPECT_THAT(EnemyConfig::getEnemyIdsOnPlanet(PLANET_ICE, -1), ElementsAre(ENEMY_ICE_TANK, ENEMY_ICE_SCOUT));

    EXPECT_FALSE(EnemyConfig::getEnemyType(ENEMY_NONE));
    EXPECT_FALSE(EnemyConfig::getRandomOfType(PLANET_ICE, ENEMY_TYPE_ELITE));
    // Exactly one error is expected, from the missing type; asking for the type of ENEMY_NONE
    // stays silent.
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("ENEMY_TYPE_ELITE")));
}

// Two rows must stay out: the goblin is locked until level 2 and the ultra boss is not lent to the
// base. That leaves seven rows for five places.
TEST_F(EnemyTable, LendsTheSpaceBaseFiveKindsAndKeepsToThem) {
    std::string rows = "{id: ENEMY_GOBLIN, spawnInSpaceBase: true, spaceBaseLevelLock: 2}, {id: ENEMY_ULTRA_BOSS}";
    for (int id = 0; id < 7; ++id)
        rows += ", {spawnInSpaceBase: true, id: " + enumName(static_cast<EnemyIds>(id)) + "}";
    replaceRows(rows);

    std::set<EnemyIds> everFielded;
    for (int visit = 0; visit < 20; ++visit) {
        const std::vector<EnemyIds> ids = EnemyConfig::getEnemyIdsOnPlanet(PLANET_BASE, 0);
        EXPECT_EQ(ids.size(), 5u);
        // Asking again gives the same five until the table is initialized anew.
        EXPECT_EQ(EnemyConfig::getEnemyIdsOnPlanet(PLANET_BASE, 0), ids);
        everFielded.insert(ids.begin(), ids.end());
        EnemyConfig::initialize();
    }
    // Twenty draws of five out of seven are enough to see the whole seven: under an even draw, one
    // row would be missed each time with a chance of (2/7)^20. A row that must stay out would
    // raise the number.
    EXPECT_EQ(everFielded.size(), 7u);
}

}  // namespace
}  // namespace corvane
