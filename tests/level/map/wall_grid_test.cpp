/*
 * Small grids written as text are run through the wall functions and compared with grids drawn the
 * same way, and the edges of level pieces are turned and matched. The grid tests need no scene
 * content, so each expected picture can be worked out by hand from its input.
 */
#include "level/map/wall_grid.h"

#include "level/map/level_piece.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

using enum PieceConnection;
using WallGrid = EngineTest;

/// Row 0 comes first; '#' is set.
FlagGrid gridOf(const std::vector<std::string>& rows) {
    FlagGrid grid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (const Cell cell : grid.cells()) grid[cell] = rows[cell.y][cell.x] == '#';
    return grid;
}

// The centre of 9 by 7 cells is (4, 3). Columns 3 to 5 and row 3 stay open between borders two
// cells thick, and the rest fills up.
TEST_F(WallGrid, CertainWallsSpareOnlyTheCrossInsideTheBorder) {
    FlagGrid walls = borderedWalls(9, 7);
    scatterWalls(walls, 1, {2, 1});
    EXPECT_EQ(walls,
              gridOf({"#########", "#########", "###...###", "##.....##", "###...###", "#########", "#########"}));
}

// The count includes the cell itself. A corner has five neighbours outside, so it becomes wall at
// 5 but not at 6, while (0, 0) is already wall, reaches six and survives both. The lone wall in
// the middle counts one and goes.
TEST_F(WallGrid, SmoothingCountsTheOutsideAsWallAndNeverReadsItsOwnOutput) {
    const FlagGrid walls = gridOf({"#....", ".....", "..#..", ".....", "....."});
    EXPECT_EQ(wallsByMajority(walls, 5), gridOf({"#...#", ".....", ".....", ".....", "#...#"}));
    EXPECT_EQ(wallsByMajority(walls, 6), gridOf({"#....", ".....", ".....", ".....", "....."}));
}

TEST_F(WallGrid, NothingIsReachedAcrossACornerOrFromInsideAWall) {
    const FlagGrid walls = gridOf({"..#.", "##..", "...."});
    EXPECT_EQ(reachableFrom(walls, {0, 0}), gridOf({"##..", "....", "...."}));
    EXPECT_EQ(reachableFrom(walls, {2, 0}), FlagGrid(4, 3));
}

// Odd entries are the middles of the sides. Cell (1, 2) has its centre at (6, 12), and half a cell
// further left gives (3, 12).
TEST_F(WallGrid, TheOutlineRunsRoundTheRimHalfACellOutside) {
    const std::vector<Vec2> outline = traceOutline(gridOf({".....", ".###.", ".###.", ".###.", "....."}), 6);

    // The eight cells of the rim, and the first again.
    ASSERT_EQ(outline.size(), 9u);
    EXPECT_EQ(outline[1], Vec2(3, 12));
    EXPECT_EQ(outline[3], Vec2(12, 21));
    EXPECT_EQ(outline[5], Vec2(21, 12));
    EXPECT_EQ(outline[7], Vec2(12, 3));
    EXPECT_TRUE(traceOutline(FlagGrid(4, 4), 6).empty());
}

TEST(PieceEdges, AQuarterTurnIsClockwise) {
    const Connections edges{.top = CLOSED, .right = MIDDLE_LEFT, .left = NONE, .bottom = OPEN};
    EXPECT_EQ(edges.turned().toText(), "Connections:[TOP:NONE, RIGHT:CLOSED, LEFT:OPEN, BOTTOM:MIDDLE_LEFT]");
}

// Values without names go in the order top, right, left, bottom, so the first case asks for an
// opening at the bottom.
TEST(PieceEdges, FitTheirMirrorImageAndOnlySolidPiecesCloseADeadEnd) {
    const struct {
        Connections edges, required;
        bool fits;
    } cases[] = {
        {Connections::all(CLOSED), {CLOSED, CLOSED, CLOSED, OPEN}, true},
        {Connections::all(CLOSED), {CLOSED, CLOSED, NONE, NONE}, false},
        {{.top = MIDDLE_LEFT}, {.top = MIDDLE_RIGHT}, true},
        {{.top = MIDDLE_LEFT}, {.top = MIDDLE_LEFT}, false},
        {{.left = MIDDLE_LEFT}, Connections::all(NONE), true},
        {{.left = CLOSED}, Connections::all(NONE), false},
        {{.left = CLOSED}, {.right = CLOSED}, false},
    };
    for (const auto& [edges, required, fits] : cases) {
        EXPECT_EQ(edges.fits(required), fits) << edges.toText() << " in " << required.toText();
    }
}

}  // namespace
}  // namespace corvane
