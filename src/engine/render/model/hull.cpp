/*
 * Builds a shape's skin from bands between rings, caps cut into triangles, and single triangles.
 * All of them pass through addToFacet(), which drops those with almost no area. `facetCount` is
 * the number of the facet in progress and goes up once its triangles are in.
 */
#include "engine/render/model/hull.h"

#include <algorithm>
#include <utility>

namespace corvane {
namespace {

constexpr float kSmallestArea = 1e-7f;

// Sums a fan from the first corner. Parts of the fan that fold back at a concave corner cancel
// out, so the sum still fits the whole polygon.
Vec3 polygonNormal(const Ring& corners) {
    Vec3 sum;
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        sum += cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
    }
    return sum;
}

// Zero counts as outwards, so a corner on a straight line passes as convex.
bool turnsOutwards(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) { return dot(cross(b - a, c - a), normal) >= 0; }

/// An ear is a convex corner whose triangle holds no other corner, so that it can be cut off.
bool isEar(const Ring& corners, std::size_t index, Vec3 normal) {
    const std::size_t count = corners.size();
    const Vec3 a = corners[(index + count - 1) % count], b = corners[index], c = corners[(index + 1) % count];
    // Points are compared by position, since a ring may pass through the same place twice.
    return turnsOutwards(a, b, c, normal) && std::ranges::none_of(corners, [&](Vec3 point) {
               return point != a && point != b && point != c && turnsOutwards(a, b, point, normal) &&
                      turnsOutwards(b, c, point, normal) && turnsOutwards(c, a, point, normal);
           });
}

}  // namespace

void Hull::addLoft(std::span<const Ring> rings) {
    // Fewer than two rings give no bands, and nothing is added.
    const int bands = static_cast<int>(rings.size()) - 1;
    for (int band = 0; band < bands; ++band) {
        const Ring& lower = rings[band];
        const Ring& upper = rings[band + 1];
        // The middle of the band: band 1 of 4 lies at 1.5 / 4 = 0.375.
        const float along = (band + 0.5f) / bands;
        for (std::size_t i = 0; i < lower.size(); ++i) {
            const std::size_t next = (i + 1) % lower.size();
            // Where two neighbouring points of one ring coincide, as at a tip, one of these
            // triangles has no area and is dropped.
            addToFacet(lower[i], lower[next], upper[next], band, along);
            addToFacet(lower[i], upper[next], upper[i], band, along);
            ++facetCount;
        }
    }
}

void Hull::addCaps(std::span<const Ring> rings) {
    // Reversed, so that this cap faces away from the rest of the shape.
    addPolygon(Ring(rings.front().rbegin(), rings.front().rend()), 0, 0);
    addPolygon(rings.back(), static_cast<int>(rings.size()) - 2, 1);
}

void Hull::addTriangle(Vec3 a, Vec3 b, Vec3 c) {
    addToFacet(a, b, c, 0, 0);
    ++facetCount;
}

void Hull::flip() {
    for (HullTriangle& triangle : faces) std::swap(triangle.corners[1], triangle.corners[2]);
}

void Hull::addPolygon(Ring corners, int band, float along) {
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    const Vec3 normal = polygonNormal(corners);
    while (corners.size() >= 3) {
        const std::size_t count = corners.size();
        // If no corner is an ear, the search stops at the last one, which is cut off anyway. Each
        // pass thus removes a corner and the loop ends: 5 corners take 3 passes.
        std::size_t ear = 0;
        while (ear + 1 < count && !isEar(corners, ear, normal)) ++ear;
        addToFacet(corners[(ear + count - 1) % count], corners[ear], corners[(ear + 1) % count], band, along);
        corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    ++facetCount;
}

void Hull::addToFacet(Vec3 a, Vec3 b, Vec3 c, int band, float along) {
    if (cross(b - a, c - a).length() > kSmallestArea) faces.push_back({{a, b, c}, facetCount, band, along});
}

}  // namespace corvane
