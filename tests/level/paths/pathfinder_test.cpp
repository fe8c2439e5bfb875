/*
 * A path finder with nodes one unit apart is tested on ground and obstacles spawned as box
 * colliders. The scene has to be laid out before init(), which turns the colliders into nodes;
 * findPath() then searches those nodes, and optimizeNodes() and paintMap() work on the same grid.
 * A missing result means no route, while an empty path means there is no step to take. Returned
 * paths leave out the starting node.
 */
#include "level/paths/pathfinder.h"

#include <fmt/format.h>

#include "engine/render/pixel_image.h"
#include "support/game_test.h"

namespace corvane {
namespace {

using namespace testing;
using Path = Pathfinder::Path;

constexpr int kNoLimit = 100'000;

class Paths : public GameTest {
protected:
    Paths() : grid(spawn("{Pathfinder: {nodeSize: 1, pieceSize: 6}}")->find<Pathfinder>()) {}

    /// Ground under the nodes from (0, 0) up to, but not including, (width, depth).
    void layGround(float width, float depth) {
        spawn(fmt::format("{{layer: TerrainPlane, at: [{}, -0.5, {}], BoxCollider: {{size: [{}, 1, {}]}}}}",
                          (width - 1) / 2, (depth - 1) / 2, width - 0.8f, depth - 0.8f));
    }
    /// Covers the one node there.
    void block(int x, int z, std::string_view layer = "Default") {
        spawn(fmt::format("{{layer: {}, at: [{}, 1, {}], BoxCollider: {{size: [0.5, 2, 0.5]}}}}", layer, x, z));
    }

    Ref<Pathfinder> grid;
};

// The route passes diagonally from (1, 1) to (2, 2) although (2, 1) is blocked, so a wall beside a
// diagonal step does not prevent it.
TEST_F(Paths, LeadRoundWallsButThroughEnemies) {
    layGround(5, 3);
    block(2, 0);
    block(2, 1);
    block(1, 1, "Enemy");
    block(3, 1, "PathfinderIgnore");
    EXPECT_FALSE(grid->findPath({0, 0, 0}, {4, 0, 0}));

    grid->init();
    EXPECT_EQ(grid->findPath({0, 0, 0}, {4, 0, 0}), (Path{{1, 0, 1}, {2, 0, 2}, {3, 0, 1}, {4, 0, 0}}));
    EXPECT_EQ(grid->findPath({0.2f, 0, 0}, {0.9f, 0, 0.9f}), Path());
}

// With a limit of 3 the search gets as far as node 2, and with a limit of 1 no further than the
// start, which leaves an empty path.
TEST_F(Paths, NoneCrossesAGapButASearchThatRunsOutGivesItsBestSoFar) {
    layGround(9, 1);
    block(6, 0);
    grid->init();

    EXPECT_FALSE(grid->findPath({0, 0, 0}, {8, 0, 0}, kNoLimit));
    EXPECT_EQ(grid->findPath({0, 0, 0}, {8, 0, 0}, 3), (Path{{1, 0, 0}, {2, 0, 0}}));
    EXPECT_EQ(grid->findPath({0, 0, 0}, {8, 0, 0}, 1), Path());
}

// The expected results fit coordinates that lose their fraction: 7.5 counts as 7, five cells from
// node 2, while 8 is six away. Likewise -0.9 counts as 0, but -1 is off the grid.
TEST_F(Paths, AnEndOffTheGroundTakesTheNearestNodeWithinFiveCells) {
    layGround(3, 3);
    grid->init();

    EXPECT_EQ(grid->findPath({0, 0, 1}, {7.5f, 0, 1.1f}), (Path{{1, 0, 1}, {2, 0, 1}}));
    EXPECT_FALSE(grid->findPath({0, 0, 1}, {8, 0, 1}));
    EXPECT_EQ(grid->findPath({1, 0, 0}, {-0.9f, 0, 0}), (Path{{0, 0, 0}}));
    EXPECT_FALSE(grid->findPath({1, 0, 0}, {-1, 0, 0}));
}

// The route has 149 points after the start, and dropping the first 48 leaves z = 49 to 149.
TEST_F(Paths, ALongOneKeepsItsLast101Points) {
    layGround(1, 150);
    grid->init();

    const Path path = grid->findPath({0, 0, 0}, {0, 0, 149}).value();
    EXPECT_EQ(path.size(), 101u);
    EXPECT_EQ(path.front(), Vec3(0, 0, 49));
}

// The obstacle spans 0.5 to 3.5 on both axes. It cuts the straight line between the ends, but the
// legs along x = 0 and z = 4 pass it, so the corner where they meet stays.
TEST_F(Paths, ShorteningKeepsOnlyTheCornersThatBlockTheView) {
    const Path path{{0, 0, 0}, {0, 0, 2}, {0, 0, 4}, {2, 0, 4}, {4, 0, 4}};
    EXPECT_EQ(Pathfinder::optimizePath(path), (Path{path.front(), path.back()}));

    // Whatever layer the obstacle is on.
    for (const std::string_view layer : {"Default", "Ignore Raycast"}) {
        const Ref<SceneObject> obstacle =
            spawn(fmt::format("{{layer: {}, at: [2, 1, 2], BoxCollider: {{size: [3, 2, 3]}}}}", layer));
        EXPECT_EQ(Pathfinder::optimizePath(path), (Path{{0, 0, 0}, {0, 0, 4}, {4, 0, 4}})) << layer;
        destroyNow(obstacle);
    }
}

TEST_F(Paths, OpenGroundMergesInBlocksOfFour) {
    layGround(4, 4);
    grid->init();
    grid->optimizeNodes();
    // No single node lies at (1.5, 1.5), the middle of the four nodes from (1, 1) to (2, 2).
    EXPECT_EQ(grid->findPath({0, 0, 0}, {3, 0, 3}), (Path{{1.5f, 0, 1.5f}, {3, 0, 3}}));
}

TEST_F(Paths, ThePaintedMapHasARimWithSoftenedCorners) {
    layGround(3, 3);
    grid->init();
    const PixelImage map = grid->paintMap(2, Color::white(), Color::cyan());
    // Image rows run from north to south, so the row is flipped to count from the south.
    const auto colorAt = [&](int x, int north) { return map.at(x, map.height() - 1 - north).toColor(); };

    EXPECT_EQ(colorAt(2, 2), Color::white());
    EXPECT_EQ(colorAt(2, 5), Color::cyan());
    EXPECT_EQ(colorAt(5, 5), Color::white());
    EXPECT_EQ(colorAt(6, 2).a, 0);
}

// A piece of 6 units cannot be divided into whole nodes of 4.
TEST_F(Paths, ASecondGridRemovesItselfAndUnevenNodesAreReported) {
    const Ref<SceneObject> second = spawn("{Pathfinder: {nodeSize: 4, pieceSize: 6}}");
    runFrames();
    EXPECT_THAT(takeErrors(), ElementsAre("Invalid Pathfinder node size!"));
    EXPECT_FALSE(second);
    EXPECT_EQ(Pathfinder::Instance(), grid);
}

}  // namespace
}  // namespace corvane
