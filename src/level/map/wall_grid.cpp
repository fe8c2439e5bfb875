/*
 * Shapes the wall grid before tiling and answers questions about its form. borderedWalls makes the
 * open field, scatterWalls adds random walls inside its border, and wallsByMajority smooths a grid
 * into a new one. reachableFrom floods the open cells, and traceOutline turns the rim found by
 * followRim into points in world units.
 */
#include "level/map/wall_grid.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/core/random.h"

namespace corvane {
namespace {

constexpr int kBorder = 2;
constexpr std::array<Cell, 4> kSides = {{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};
constexpr std::array<Cell, 8> kTraceOrder = {{{0, 1}, {-1, 0}, {0, -1}, {1, 0}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

std::vector<Cell> followRim(const FlagGrid& area) {
    FlagGrid unvisited(area.width(), area.height());
    std::vector<Cell> trace;
    for (const Cell cell : area.cells()) {
        const auto isOutside = [&](Cell side) { return !area.valueOr(cell + side, true); };
        // Only the four sides count, and beyond the grid counts as set, so a cell is not on the
        // rim merely for lying at the grid's edge.
        unvisited[cell] = area[cell] && std::ranges::any_of(kSides, isOutside);
        // The first cell stays unvisited, so the trace can step on it once more.
        if (unvisited[cell] && trace.empty()) trace.push_back(cell);
    }

    // From a dead end it backs up along the trace to the last cell that has a way on.
    for (int at = static_cast<int>(trace.size()) - 1; at >= 0;) {
        const Cell from = trace[at];
        // Straight steps are tried before diagonal ones, so a corner is not cut while a side cell
        // is left.
        const auto step =
            std::ranges::find_if(kTraceOrder, [&](Cell way) { return unvisited.valueOr(from + way, false); });
        if (step == kTraceOrder.end()) {
            --at;
            continue;
        }
        unvisited[from + *step] = false;
        at = static_cast<int>(trace.size());
        trace.push_back(from + *step);
    }
    return trace;
}

}  // namespace

FlagGrid borderedWalls(int width, int height) {
    FlagGrid walls(width, height, true);
    walls.fill({{kBorder, kBorder}, {width - kBorder, height - kBorder}}, false);
    return walls;
}

void scatterWalls(FlagGrid& walls, float wallChance, Cell crossHalfWidths) {
    const Cell centre = walls.centre();
    for (int y = kBorder; y < walls.height() - kBorder; ++y) {
        for (int x = kBorder; x < walls.width() - kBorder; ++x) {
            // A half-width of 2 spares the offsets -1, 0 and 1, and 0 spares nothing. Spared cells
            // draw no random number, so another cross also shifts the walls elsewhere.
            if (std::abs(centre.x - x) < crossHalfWidths.x || std::abs(centre.y - y) < crossHalfWidths.y) continue;
            walls[{x, y}] = wallChance > Random::value();
        }
    }
}

FlagGrid wallsByMajority(const FlagGrid& walls, int leastWalls) {
    FlagGrid result(walls.width(), walls.height());
    // The counts come from the old grid and include the cell itself, so the order of the cells
    // does not matter.
    for (const Cell cell : walls.cells()) result[cell] = filledCount(walls, cell, 1) >= leastWalls;
    return result;
}

FlagGrid reachableFrom(const FlagGrid& walls, Cell start) {
    FlagGrid reached(walls.width(), walls.height());
    for (std::vector<Cell> waiting{start}; !waiting.empty();) {
        const Cell cell = waiting.back();
        waiting.pop_back();
        // The wall test comes first: it turns away cells off the grid before `reached` is indexed.
        if (walls.valueOr(cell, true) || reached[cell]) continue;
        reached[cell] = true;
        for (const Cell side : kSides) waiting.push_back(cell + side);
    }
    return reached;
}

FlagGrid inverted(FlagGrid grid) {
    for (const Cell cell : grid.cells()) grid[cell] = !grid[cell];
    return grid;
}

std::vector<Vec2> traceOutline(const FlagGrid& area, int cellSize) {
    const std::vector<Cell> trace = followRim(area);
    const auto pointAt = [&](std::size_t index) {
        const Cell cell = trace[index % trace.size()];
        return Vec2{static_cast<float>(cell.x), static_cast<float>(cell.y)};
    };
    std::vector<Vec2> outline;
    for (std::size_t i = 0; i < trace.size(); ++i) {
        // The neighbours wrap round at the ends of the trace. Walking from (2, 1) over (2, 2) to
        // (2, 3) gives (0, -2), and so (-1, 0) sideways; at a cell size of 4 the point is (6, 8),
        // to the left of the way.
        const Vec2 backwards = pointAt(i + trace.size() - 1) - pointAt(i + 1);
        const Vec2 sideways = Vec2{backwards.y, -backwards.x}.normalized();
        outline.push_back(pointAt(i) * static_cast<float>(cellSize) + sideways * static_cast<float>(cellSize / 2));
    }
    return outline;
}

}  // namespace corvane
