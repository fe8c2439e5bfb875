/*
 * Builds solids by stacking rings of points and stretching a skin from each ring to the next.
 * Round solids start as a profile of radius and height that is turned into ellipse rings; boxes,
 * wedges and extrusions stack level outlines; the torus and the tube set rings square to a path.
 * Rings within one hull have equal point counts and run the same way round, so point i of one ring
 * faces point i of the next. Level rings are listed from the bottom up.
 */
#include "engine/render/model/solid_hulls.h"

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr int kTorusTubeSides = 4;
constexpr float kLongestMitre = 3;

/// Small things are a few pixels across, where more sides would only cost triangles.
int sidesFor(const Shape& shape, float radius) {
    // A positive side count wins over the choice by radius. Without one, a radius of 0.2 gives 6
    // sides and a radius of exactly 1 gives 12.
    if (shape.sides > 0) return shape.sides;
    if (radius < 0.09f) return 4;
    if (radius < 0.3f) return 6;
    return radius < 1 ? 8 : 12;
}

Vec2 radiiOf(const Shape& shape) { return {shape.size.x / 2, shape.size.z / 2}; }
int sidesFor(const Shape& shape) { return sidesFor(shape, std::max(shape.size.x, shape.size.z) / 2); }

/// A rectangle with its corners cut by `cut`.
Ring chamferedRing(Vec2 half, float cut, float y) {
    // The ring has eight points even when `cut` is 0 and they coincide in pairs, so sharp and cut
    // rings can be lofted together. It runs from +z towards +x, as ellipseRing does.
    const float x = half.x, z = half.y;
    return {{x - cut, y, z},  {x, y, z - cut},  {x, y, cut - z},  {x - cut, y, -z},
            {cut - x, y, -z}, {-x, y, cut - z}, {-x, y, z - cut}, {cut - x, y, z}};
}

/// Turns (radius share, height) pairs around the y axis.
Hull revolve(std::span<const Vec2> profile, int sides, Vec2 radii) {
    std::vector<Ring> rings;
    for (const Vec2 point : profile) rings.push_back(ellipseRing(sides, radii * point.x, point.y));
    return closedLoft(rings);
}

Hull sphereFrom(float lowestLatitude, int rings, const Shape& shape, float height) {
    std::vector<Vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        // Latitudes are evenly spaced and include both ends, so `rings` bands need one more ring.
        // From the south pole with 4 bands they are -90, -45, 0, 45 and 90 degrees.
        const float latitude = std::lerp(lowestLatitude, kTurn / 4, static_cast<float>(i) / rings);
        profile.push_back({std::cos(latitude), std::sin(latitude) * height});
    }
    return revolve(profile, sidesFor(shape), radiiOf(shape));
}

bool runsClockwise(std::span<const Vec2> outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Sums twice the signed area. The square (0,0), (0,1), (1,1), (1,0) gives 2 and so counts
        // as clockwise with y pointing up; an outline without area does not.
        area += a.y * b.x - a.x * b.y;
    }
    return area > 0;
}

/// A clockwise outline at height y, with every edge moved inwards by `inset`.
Ring insetRing(std::span<const Vec2> outline, float inset, float y) {
    // A quarter turn of the edge, which points inwards only for a clockwise outline. Callers must
    // put the outline in that order first.
    const auto inwardOf = [](Vec2 from, Vec2 to) { return Vec3{to.y - from.y, 0, from.x - to.x}.normalized(); };
    Ring ring;
    for (std::size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 corner = outline[i];
        const Vec3 before = inwardOf(outline[(i + count - 1) % count], corner);
        const Vec3 mitre = (before + inwardOf(corner, outline[(i + 1) % count])).normalized();
        // To move both edges by `inset`, the corner must go further along the bisector, by the
        // inset over the cosine of the angle between them. At a right angle the cosine is 0.707,
        // so 0.1 becomes 0.141. The lower limit on the cosine keeps a sharp corner from shooting
        // further than three insets.
        ring.push_back(Vec3{corner.x, y, corner.y} + mitre * (inset / std::max(dot(mitre, before), 1 / kLongestMitre)));
    }
    return ring;
}

/// A ring around `centre`, square to `forward`, with its x along `side`.
Ring ringAround(Vec3 centre, Vec3 forward, Vec3 side, Vec2 radii, int sides, float twist) {
    Ring ring = ellipseRing(sides, radii, 0, twist);
    // With `side` along x and `forward` along y the cross product is z, so the ring keeps the
    // direction round that the level rings have.
    for (Vec3& point : ring) point = centre + side * point.x + cross(side, forward) * point.z;
    return ring;
}

}  // namespace

Ring ellipseRing(int sides, Vec2 radii, float y, float twist) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the middle of a side, not a point, at +z. Four sides without twist
        // have points at 45, 135, 225 and 315 degrees.
        const float angle = (i + 0.5f + twist) * kTurn / sides;
        ring.push_back({std::sin(angle) * radii.x, y, std::cos(angle) * radii.y});
    }
    return ring;
}

Hull closedLoft(std::span<const Ring> rings) {
    Hull hull;
    hull.addLoft(rings);
    hull.addCaps(rings);
    return hull;
}

Hull boxHull(const Shape& shape) {
    const Vec2 half = radiiOf(shape);
    const float top = shape.size.y / 2;
    // Limited to the smallest half extent, so that the inner rectangle and the upright sides
    // cannot turn inside out.
    const float bevel = std::min({shape.bevel, half.x, half.y, top});
    const Vec2 inner = half - Vec2{bevel, bevel};
    if (bevel <= 0) return closedLoft(std::vector{chamferedRing(half, 0, -top), chamferedRing(half, 0, top)});
    // The end rings are uncut but smaller. With half extents of 1 and a bevel of 0.2, two
    // coinciding points at (0.8, 0.8) face (0.8, 1) and (1, 0.8), which makes a triangle at each
    // corner of the box.
    return closedLoft(std::vector{chamferedRing(inner, 0, -top), chamferedRing(half, bevel, bevel - top),
                                  chamferedRing(half, bevel, top - bevel), chamferedRing(inner, 0, top)});
}

Hull wedgeHull(const Shape& shape) {
    const Vec2 half = radiiOf(shape);
    Ring ridge = chamferedRing(half, 0, shape.size.y / 2);
    // Pulling the whole top ring to the back edge makes the back upright and the front a slope,
    // while the point count still matches the base.
    for (Vec3& point : ridge) point.z = -half.y;
    return closedLoft(std::vector{chamferedRing(half, 0, -shape.size.y / 2), ridge});
}

Hull cylinderHull(const Shape& shape) {
    const float top = shape.size.y / 2;
    const float bevel = std::min({shape.bevel, top, shape.size.x / 2});
    std::vector<Vec2> profile;
    const int segments = std::max(shape.rings, 1);
    // The straight wall stops short of both ends by the bevel. With a height of 2, a bevel of 0.2
    // and 2 segments its rings lie at -0.8, 0 and 0.8.
    for (int i = 0; i <= segments; ++i) profile.push_back({1, (top - bevel) * (2.f * i / segments - 1)});
    if (bevel > 0) {
        // A share of the x radius, so on an elliptical cylinder the bevel is narrower or wider
        // along z.
        const float inner = 1 - bevel / (shape.size.x / 2);
        profile.insert(profile.begin(), {inner, -top});
        profile.push_back({inner, top});
    }
    return revolve(profile, sidesFor(shape), radiiOf(shape));
}

Hull coneHull(const Shape& shape) {
    std::vector<Vec2> profile;
    const int segments = std::max(shape.rings, 1);
    for (int i = 0; i <= segments; ++i) {
        const float along = static_cast<float>(i) / segments;
        // The base lies on y = 0 and the tip at the full height, unlike the cylinder, which is
        // centred. The last ring shrinks to one point.
        profile.push_back({1 - along, along * shape.size.y});
    }
    return revolve(profile, sidesFor(shape), radiiOf(shape));
}

Hull sphereHull(const Shape& shape) {
    // A single band would join pole to pole and enclose nothing, hence at least 2. Eight sides
    // give 5 bands.
    const int rings = shape.rings > 0 ? std::max(shape.rings, 2) : std::max(2, (sidesFor(shape) * 2) / 3);
    return sphereFrom(-kTurn / 4, rings, shape, shape.size.y / 2);
}

Hull domeHull(const Shape& shape) {
    // Starting at the equator puts the base on y = 0, so the full height is passed instead of half
    // of it.
    return sphereFrom(0, shape.rings > 0 ? shape.rings : std::max(1, (sidesFor(shape) + 1) / 3), shape, shape.size.y);
}

Hull torusHull(const Shape& shape) {
    // `size.x` measures the circle through the middle of the tube, so the outside reaches half of
    // `size.z` further. Here `sides` counts steps along the arc and `rings` the sides of the tube.
    const Vec2 tube{shape.size.z / 2, shape.size.y / 2};
    const float radius = shape.size.x / 2, share = shape.arc / 360;
    const int segments = shape.sides > 0 ? shape.sides : static_cast<int>(std::ceil((sidesFor(shape) + 4) * share));
    std::vector<Ring> rings;
    for (int i = 0; i <= segments; ++i) {
        // The arc is centred on +z: 180 degrees run from -90 to 90. After a full turn the last
        // ring meets the first, so the ends need no caps.
        const float angle = (static_cast<float>(i) / segments - 0.5f) * share * kTurn;
        const Vec3 outward{std::sin(angle), 0, std::cos(angle)};
        rings.push_back(ringAround(outward * radius, {outward.z, 0, -outward.x}, outward, tube,
                                   shape.rings > 0 ? std::max(shape.rings, 3) : kTorusTubeSides, 0.5f));
    }
    Hull hull;
    hull.addLoft(rings);
    if (share < 1) hull.addCaps(rings);
    return hull;
}

Hull latheHull(const Shape& shape) {
    std::vector<Vec2> profile = shape.outline;
    // Puts the lower end first, as the other profiles have it. The outline must hold at least one
    // point.
    if (profile.front().y > profile.back().y) std::ranges::reverse(profile);
    // The outline holds real radii, not shares, so radii of 1 leave them as they are.
    return revolve(profile, sidesFor(shape, std::ranges::max(profile, {}, &Vec2::x).x), {1, 1});
}

Hull extrusionHull(const Shape& shape) {
    std::vector<Vec2> outline = shape.outline;
    // insetRing needs a clockwise outline, and the loft needs the same direction round as the
    // other solids.
    if (!runsClockwise(outline)) std::ranges::reverse(outline);
    const float top = shape.size.y / 2, bevel = std::min(shape.bevel, top);
    if (bevel <= 0) return closedLoft(std::vector{insetRing(outline, 0, -top), insetRing(outline, 0, top)});
    return closedLoft(std::vector{insetRing(outline, bevel, -top), insetRing(outline, 0, bevel - top),
                                  insetRing(outline, 0, top - bevel), insetRing(outline, bevel, top)});
}

Hull tubeHull(const Shape& shape) {
    // A path entry holds a place in xyz and the tube's radius there in w. The path needs at least
    // two points, as the first step sets the starting side.
    const auto pointAt = [&](std::size_t i) { return shape.path[i].xyz(); };
    const int sides = sidesFor(shape, std::ranges::max(shape.path, {}, &Vec4::w).w);
    const std::size_t last = shape.path.size() - 1;
    // Carrying the side direction from ring to ring keeps the tube from twisting at its bends.
    Vec3 side = std::abs((pointAt(1) - pointAt(0)).normalized().x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 0, 1};
    std::vector<Ring> rings;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 point = pointAt(i);
        const Vec3 incoming = (point - pointAt(i > 0 ? i - 1 : 0)).normalized();
        // Halfway between the directions in and out, so a bend is mitred. At an end the point
        // stands in for its missing neighbour, which makes that difference zero.
        const Vec3 forward = (incoming + (pointAt(std::min(i + 1, last)) - point).normalized()).normalized();
        // Takes out the part of the last side that lies along the new direction, so the ring is
        // square to the path again with the least turn.
        side = (side - forward * dot(side, forward)).normalized();
        rings.push_back(ringAround(point, forward, side, {shape.path[i].w, shape.path[i].w}, sides, 0));
    }
    return closedLoft(rings);
}

}  // namespace corvane
