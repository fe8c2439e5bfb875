#pragma once

#include "engine/render/model/hull.h"
#include "engine/render/model/shape.h"

// The regular shapes, each with its length along y.
namespace corvane {

Hull boxHull(const Shape& shape);
Hull wedgeHull(const Shape& shape);
Hull cylinderHull(const Shape& shape);
Hull coneHull(const Shape& shape);
Hull sphereHull(const Shape& shape);
Hull domeHull(const Shape& shape);
Hull torusHull(const Shape& shape);
Hull latheHull(const Shape& shape);
Hull extrusionHull(const Shape& shape);
Hull tubeHull(const Shape& shape);

/// A level ellipse of points with a flat side facing forward. `twist` turns it by a share of one side.
Ring ellipseRing(int sides, Vec2 radii, float y, float twist = 0);

/// A hull through the rings, closed at both ends.
Hull closedLoft(std::span<const Ring> rings);

}  // namespace corvane
