/*
 * Builds a shape's triangles in three stages: a hull for its kind, a deformation along y, then a
 * turn or stretch into its final direction. The order matters, as taper and lean are measured
 * along y, which orient may exchange for another direction. Colours come last, from the finished
 * corners and normals, still around the shape's own origin and before it is placed.
 */
#include "engine/render/model/shape_facets.h"

#include <algorithm>
#include <cmath>

#include "engine/render/model/noise.h"
#include "engine/render/model/solid_hulls.h"
#include "engine/render/model/terrain_hulls.h"

namespace corvane {
namespace {

constexpr float kSkyFacing = 0.72f;
constexpr float kPatchThreshold = 0.5f;
constexpr float kPatchMargin = 0.7f;
// Noise of 0.5 or less shows no patch and 0.72 or more shows it fully, with a blend between.
constexpr float kPatchSoftness = 0.22f;

Hull hullOf(const Shape& shape) {
    switch (shape.kind) {
        case ShapeKind::Box: return boxHull(shape);
        case ShapeKind::Wedge: return wedgeHull(shape);
        case ShapeKind::Cylinder: return cylinderHull(shape);
        case ShapeKind::Cone: return coneHull(shape);
        case ShapeKind::Sphere: return sphereHull(shape);
        case ShapeKind::Dome: return domeHull(shape);
        case ShapeKind::Torus: return torusHull(shape);
        case ShapeKind::Lathe: return latheHull(shape);
        case ShapeKind::Extrusion: return extrusionHull(shape);
        case ShapeKind::Tube: return tubeHull(shape);
        case ShapeKind::Rock: return rockHull(shape);
        case ShapeKind::Cliff: return cliffHull(shape);
        case ShapeKind::Ground: return groundHull(shape);
    }
    return {};
}

/// The stretch of y that a hull covers.
struct Extent {
    float low = kInfinity, high = -kInfinity;

    explicit Extent(const Hull& hull) {
        for (const HullTriangle& triangle : hull.triangles()) {
            for (const Vec3 corner : triangle.corners) {
                low = std::min(low, corner.y);
                high = std::max(high, corner.y);
            }
        }
    }

    // A flat or empty hull has no height to divide by, so its points count as the near end.
    float shareAt(float y) const { return high > low ? (y - low) / (high - low) : 0; }
};

Vec3 centreOf(const HullTriangle& triangle) {
    return (triangle.corners[0] + triangle.corners[1] + triangle.corners[2]) / 3;
}

void deform(Hull& hull, const Shape& shape) {
    const Extent extent(hull);
    hull.movePoints([&](Vec3 point) {
        const float along = extent.shareAt(point.y);
        // `along` runs from 0 at the bottom to 1 at the top. Halfway up, a taper of 0.5 and a lean
        // of 1 move x = 4 to 4 * 0.75 + 0.5 = 3.5.
        const Vec3 bent{point.x * std::lerp(1.f, shape.taper.x, along) + shape.lean.x * along, point.y,
                        point.z * std::lerp(1.f, shape.taper.y, along) + shape.lean.y * along};
        return shape.jitter > 0 ? bent + noiseOffset(shape.seed, point) * shape.jitter : bent;
    });
}

void stretchTo(Hull& hull, Vec3 end) {
    // Measured again, since jitter can have moved the ends.
    const Extent extent(hull);
    const Vec3 forward = end.normalized();
    // The x axis can't serve as a hint when the direction nearly coincides with it, as too little
    // of it would remain below; y takes over then.
    const Vec3 hint = std::abs(forward.x) < 0.99f ? Vec3{1, 0, 0} : Vec3{0, -forward.x, 0};
    const Vec3 side = (hint - forward * dot(hint, forward)).normalized();
    hull.movePoints(
        [&](Vec3 point) { return side * point.x + end * extent.shareAt(point.y) + cross(side, forward) * point.z; });
}

void orient(Hull& hull, const Shape& shape) {
    if (shape.reach) {
        stretchTo(hull, *shape.reach);
    } else if (shape.axis != ShapeAxis::Y) {
        hull.movePoints([&](Vec3 point) { return swapWithY(point, shape.axis); });
        // Exchanging two axes is a reflection, which reverses the winding; stretchTo uses a
        // right-handed frame and needs no flip.
        hull.flip();
    }
}

/// Patches die away toward the border of a piece of ground, or they would show where two pieces meet.
float patchStrength(const Shape& shape, Vec3 place) {
    if (shape.kind != ShapeKind::Ground) return 1;
    const float toBorder = std::min(shape.size.x / 2 - std::abs(place.x), shape.size.z / 2 - std::abs(place.z));
    // At patchSize 3, patches reach full strength 2.1 units inside the border; 1 unit inside they
    // have about 0.48 of it.
    return clamp01(toBorder / (shape.paint.patchSize * kPatchMargin));
}

Color withPatches(Color color, const Shape& shape, Vec3 place) {
    std::uint32_t layer = 0;
    for (const Color patch : shape.paint.patches) {
        // Each patch colour has noise of its own, and later ones cover earlier ones.
        const float noise = smoothNoise(mixSeeds(shape.seed, ++layer), place / shape.paint.patchSize);
        color = lerp(color, patch, clamp01((noise - kPatchThreshold) / kPatchSoftness) * patchStrength(shape, place));
    }
    return color;
}

Color colorOf(const HullTriangle& triangle, Vec3 normal, const Shape& shape) {
    const Paint& paint = shape.paint;
    Color color = paint.bands.empty() ? paint.color : paint.bands[triangle.band % paint.bands.size()];
    if (paint.fade) color = lerp(color, *paint.fade, triangle.along);
    // Up is judged in the shape's own space, before its placement turns it. This replaces bands
    // and fade, while patches still go on top.
    if (paint.top && normal.y > kSkyFacing) color = *paint.top;
    color = withPatches(color, shape, centreOf(triangle));
    // Triangles that share a facet number get the same brightness, so they read as one surface.
    const float brightness = 1 + paint.shade * signedNoise(shape.seed, triangle.facet);
    return {std::min(color.r * brightness, 1.f), std::min(color.g * brightness, 1.f),
            std::min(color.b * brightness, 1.f), color.a};
}

}  // namespace

std::vector<Facet> facetsOf(const Shape& shape) {
    Hull hull = hullOf(shape);
    deform(hull, shape);
    orient(hull, shape);

    std::vector<Facet> facets;
    for (const HullTriangle& triangle : hull.triangles()) {
        Facet facet{
            {triangle.corners[0], triangle.corners[1], triangle.corners[2]}, {}, shape.paint.glow, shape.paint.team};
        // A full taper squeezes some triangles to nothing.
        if (facet.normal() == Vec3{}) continue;
        facet.color = colorOf(triangle, facet.normal(), shape);
        facets.push_back(facet);
    }
    return facets;
}

Vec3 swapWithY(Vec3 point, ShapeAxis axis) {
    if (axis == ShapeAxis::X) std::swap(point.x, point.y);
    if (axis == ShapeAxis::Z) std::swap(point.z, point.y);
    return point;
}

}  // namespace corvane
