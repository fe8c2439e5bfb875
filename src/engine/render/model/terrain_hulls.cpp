/*
 * Shapes rocks, cliffs and ground patches by shifting regular points with noise drawn from the
 * shape's seed. Rocks and cliffs are lofted from stacked rings and left open underneath, with
 * their foot held at y = 0; the ground is a grid of split quads. Noise is looked up by seed and by
 * place or index, so a point that is computed twice lands in the same spot. Work is done in unit
 * or cell space and scaled to the shape's size as points are finished.
 */
#include "engine/render/model/terrain_hulls.h"

#include <algorithm>
#include <cmath>

#include "engine/render/model/noise.h"
#include "engine/render/model/solid_hulls.h"

namespace corvane {
namespace {

constexpr int kRockSides = 6;
// Pairs of radius share and height from the foot up. The final radius of 0 closes the top without
// a cap.
constexpr Vec2 kRockProfile[] = {{0.85f, 0}, {1, 0.42f}, {0.62f, 0.88f}, {0, 1}};
constexpr float kRockRoughness = 0.08f;

constexpr int kCliffSides = 10;
constexpr int kCliffStrata = 3;
constexpr float kCliffSquareness = 4;
constexpr float kCliffOverlap = 1.12f;
constexpr float kCliffButtress = 0.13f;
constexpr float kCliffRoughness = 0.045f;
constexpr float kCliffSetBack = 0.17f;
constexpr float kCliffLedge = 0.05f;

constexpr float kGroundCellSize = 1.4f;
constexpr float kGroundScatter = 0.33f;

/// How far the outline of a rounded square lies from its centre in a unit direction.
float squareReach(Vec3 direction) {
    // Along an axis this gives 1, and on the diagonal 0.5 to the power -1/4, about 1.19. A circle
    // would give 1 there and a true square 1.41.
    return std::pow(
        std::pow(std::abs(direction.x), kCliffSquareness) + std::pow(std::abs(direction.z), kCliffSquareness),
        -1 / kCliffSquareness);
}

/// One level of a cliff. Buttresses run through all levels; `level` roughens this one alone.
Ring cliffRing(const Shape& shape, int level, float height, float width) {
    // The twist depends on the seed but not on the level, so the rings of one cliff stay lined up.
    Ring ring = ellipseRing(shape.sides > 0 ? shape.sides : kCliffSides, {1, 1}, 0, signedNoise(shape.seed, 99) / 2);
    for (std::uint32_t i = 0; i < ring.size(); ++i) {
        const Vec3 rough = noiseOffset(mixSeeds(shape.seed, level), ring[i]) * kCliffRoughness;
        // Taken from the point's index alone, so it repeats at each level and forms an upright
        // rib.
        const float buttress = kCliffButtress * signedNoise(shape.seed, i);
        // Halved because the size is a full width. Before noise, a width of 1 reaches 0.56 along
        // an axis, a little past the rectangle's half.
        const Vec3 point = ring[i] * (squareReach(ring[i]) * (width * kCliffOverlap + buttress + rough.x) / 2);
        // The foot ignores the vertical noise, which would open gaps above the ground or sink it.
        ring[i] = {point.x * shape.size.x, height > 0 ? (height + rough.y) * shape.size.y : 0, point.z * shape.size.z};
    }
    return ring;
}

/// -1, 0 or 1 along a border. It is the same after a half turn about the middle, so turned copies still interlock.
float zigzag(int step, int steps) {
    if (step == 0 || step == steps || 2 * step == steps) return 0;
    // The second half mirrors the first with its sign flipped. Six steps give 0, 1, -1, 0, 1, -1,
    // 0 and five give 0, 1, -1, 1, -1, 0.
    if (2 * step > steps) return -zigzag(steps - step, steps);
    return step % 2 == 0 ? -1 : 1;
}

}  // namespace

Hull rockHull(const Shape& shape) {
    std::vector<Ring> rings;
    for (const Vec2 level : kRockProfile) {
        // Each ring sits in the gaps of the one below, which keeps the facets bulging outwards.
        const float twist = -0.5f * static_cast<float>(rings.size());
        rings.push_back(
            ellipseRing(shape.sides > 0 ? shape.sides : kRockSides, {level.x / 2, level.x / 2}, level.y, twist));
    }
    Hull hull;
    hull.addLoft(rings);
    hull.movePoints([&](Vec3 point) {
        // The offset comes from the point's place before it moves, so points that coincide move
        // together and the skin stays whole.
        const Vec3 moved = point + noiseOffset(shape.seed, point) * kRockRoughness;
        // Tests the height before the noise, which keeps the whole foot ring on the ground.
        return Vec3{moved.x * shape.size.x, point.y > 0 ? moved.y * shape.size.y : 0, moved.z * shape.size.z};
    });
    return hull;
}

Hull cliffHull(const Shape& shape) {
    const int strata = shape.rings > 0 ? shape.rings : kCliffStrata;
    std::vector<Ring> rings;
    for (int level = 0; level <= strata; ++level) {
        const float height = static_cast<float>(level) / strata;
        // Alternating signs make ledges on top of the steady narrowing. With 3 strata the widths
        // are about 1.05, 0.89, 0.94 and 0.78.
        const float ledge = level % 2 == 1 ? -kCliffLedge : kCliffLedge;
        rings.push_back(cliffRing(shape, level, height * 0.94f, 1 - kCliffSetBack * height + ledge));
    }
    // Passing the same level number repeats the roughness of the ring below, so the rim stays 6%
    // of the height above it and the shoulder cannot fold over.
    rings.push_back(cliffRing(shape, strata, 1, 1 - 2.2f * kCliffSetBack));
    // A ring gathered in one point closes the top through the loft. It needs as many points as the
    // rim.
    rings.emplace_back(rings.back().size(), Vec3{0, shape.size.y, 0});
    Hull hull;
    hull.addLoft(rings);
    return hull;
}

Hull groundHull(const Shape& shape) {
    const auto cellsAcross = [&](float width) {
        // A given side count applies to both directions. Otherwise a width of 7 gives 5 cells, and
        // a narrow patch still gets one.
        return shape.sides > 0 ? shape.sides : std::max(1, static_cast<int>(std::lround(width / kGroundCellSize)));
    };
    const int columns = cellsAcross(shape.size.x), rows = cellsAcross(shape.size.z);
    const auto corner = [&](int column, int row) {
        Vec3 cell{static_cast<float>(column), 0, static_cast<float>(row)};
        if (column > 0 && column < columns && row > 0 && row < rows) {
            const Vec3 noise = noiseOffset(shape.seed, cell);
            // Inner corners shift sideways by a third of a cell per unit of noise. For the height,
            // noise of 1 gives 0 and noise of -1 gives -1, so the sheet dips down from the
            // border's level.
            cell += Vec3{noise.x * kGroundScatter, (noise.y - 1) / 2, noise.z * kGroundScatter};
        } else {
            // The shift depends on the place along the border, not on which border it is, so
            // opposite edges bend alike and fit a neighbouring patch. Zigzags are 0 at the ends,
            // which leaves the patch's four corners in place.
            cell += Vec3{zigzag(row, rows), 0, -zigzag(column, columns)} * shape.ragged;
        }
        return Vec3{(cell.x / columns - 0.5f) * shape.size.x, cell.y * shape.size.y,
                    (cell.z / rows - 0.5f) * shape.size.z};
    };
    Hull hull;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Vec3 quad[] = {corner(column, row), corner(column, row + 1), corner(column + 1, row + 1),
                           corner(column + 1, row)};
            // Splitting along the shorter diagonal avoids slivers, and hides the grid.
            if ((quad[0] - quad[2]).length() > (quad[1] - quad[3]).length()) std::ranges::rotate(quad, quad + 1);
            // Rotating the corners keeps their order round, so both triangles face the same way
            // whichever diagonal was taken.
            hull.addTriangle(quad[0], quad[1], quad[2]);
            hull.addTriangle(quad[0], quad[2], quad[3]);
        }
    }
    return hull;
}

}  // namespace corvane
