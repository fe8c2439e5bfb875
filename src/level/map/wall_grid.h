#pragma once

#include <vector>

#include "engine/core/vector.h"
#include "level/map/grid.h"

// The shape of a map, before any piece is placed. In a wall grid, a set cell is wall.

namespace corvane {

/// Open ground inside a border two cells thick.
FlagGrid borderedWalls(int width, int height);
/// Scatters walls with the global generator, sparing a cross of the given half-widths through the centre.
void scatterWalls(FlagGrid& walls, float wallChance, Cell crossHalfWidths);
/// Each cell becomes wall when at least that many of the nine around it are.
FlagGrid wallsByMajority(const FlagGrid& walls, int leastWalls);
/// The open cells that steps along x and y lead to from `start`.
FlagGrid reachableFrom(const FlagGrid& walls, Cell start);
FlagGrid inverted(FlagGrid grid);

/// The rim of the set cells, followed cell by cell and moved half a cell sideways. In world x and z.
std::vector<Vec2> traceOutline(const FlagGrid& area, int cellSize);

}  // namespace corvane
