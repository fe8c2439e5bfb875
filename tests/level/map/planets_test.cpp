/*
 * These tests generate maps over a run of seeds and check that each can be played, then check the
 * assets that each mission planet offers and the layout of the base. The seed loop drives
 * everything through the fixture: it sets planet and objectives on the shared mission, builds,
 * then asks for markers and walks to them.
 */
#include <array>
#include <set>

#include "engine/physics/physics.h"
#include "level/map/map_test.h"

namespace corvane {
namespace {

using enum PlanetIds;

constexpr std::array kMissionPlanets = {PLANET_DESERT, PLANET_JUNGLE, PLANET_ICE, PLANET_LAVA};
/// The most objectives with a place of their own that a mission has.
constexpr int kMostPlacedObjectives = 4;
#ifdef NDEBUG
constexpr int kSeeds = 1000;
#else
// Four seeds still visit each mission planet once, since the planet is the seed modulo four.
constexpr int kSeeds = 4;
#endif

class WinnableMaps : public MapTest, public testing::WithParamInterface<Vec2> {};

// Boss missions among the seeds take their own, smaller size.
TEST_P(WinnableMaps, EveryCellIsTiledAndEveryObjectiveCanBeReached) {
    mission->mapSize = GetParam();
    for (int seed = 0; seed < kSeeds; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        const int objectives = hub().isBossLevel(seed) ? 1 : kMostPlacedObjectives;
        mission->PlanetType = kMissionPlanets[seed % kMissionPlanets.size()];
        setObjectiveCount(objectives);
        build("", seed);

        EXPECT_THAT(takeErrors(), testing::IsEmpty());
        EXPECT_THAT(markers(SpawnType::SPAWN_OBJECTIVE), testing::SizeIs(objectives));
        for (const Vec3 place : markers(SpawnType::SPAWN_OBJECTIVE)) EXPECT_TRUE(heroCanWalkTo(place));
    }
    EXPECT_FALSE(wasLogged("No compatible pieces"));
}

INSTANTIATE_TEST_SUITE_P(FromSmallestToLargest, WinnableMaps, testing::Values(Vec2(22, 28), Vec2(32, 40)));

using Planets = MapTest;

// No map is built here, so the level assets have to be loaded before the groups are read. Names go
// into a set, so a decoration listed in several groups counts once.
TEST_F(Planets, EachOffersEnoughToFillAMap) {
    for (const PlanetIds planet : kMissionPlanets) {
        SCOPED_TRACE(enumName(planet));
        LevelSpecs& specs = *LevelConfig::getSpecs(planet);
        specs.LoadLevelAssets();
        EXPECT_TRUE(specs.calmMusic && specs.combatMusic && specs.getRandomFog());
        EXPECT_GE(specs.getReplacements(0).size(), 3u);

        std::set<std::string> kinds;
        for (const DecoGroup& group : specs.levelAssets->decoGroups) {
            for (const PieceSpecs& row : group.decos) kinds.insert(row.original->name());
        }
        EXPECT_GE(kinds.size(), 8u);
    }
}

TEST_F(Planets, TheBaseIsOneBareHall) {
    mission->PlanetType = PLANET_BASE;
    build();

    EXPECT_FALSE(wasLogged("No compatible pieces"));
    EXPECT_EQ(SceneObject::findByName("Decos")->childCount(), 0);
    // Each ray starts 10 units above a cell and goes down, for example at x = 18, z = 18 for cell
    // (3, 3). The first thing hit must be the ground itself, so anything standing in the hall
    // fails the test. The assertion on the hit stops the test before an empty result is
    // dereferenced.
    for (const Cell cell : CellRange({3, 3}, {15, 15})) {
        const auto hit = Physics::raycast({Vec3(cell.x * kCell, 10, cell.y * kCell), Vec3::down()});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object().layer(), Layers::indexOf("TerrainPlane"));
    }
}

}  // namespace
}  // namespace corvane
