#pragma once

#include <vector>

#include "engine/render/model/shape.h"

namespace corvane {

/// A coloured triangle of a model. cross(b - a, c - a) points outwards.
struct Facet {
    Vec3 corners[3];
    Color color;
    float glow = 0;
    bool team = false;
    int bone = 0;

    Vec3 normal() const { return cross(corners[1] - corners[0], corners[2] - corners[0]).normalized(); }
};

/// Builds, deforms and paints a shape around its own origin.
std::vector<Facet> facetsOf(const Shape& shape);

/// Exchanges the given axis with y. Applied twice, it gives the point back.
Vec3 swapWithY(Vec3 point, ShapeAxis axis);

}  // namespace corvane
