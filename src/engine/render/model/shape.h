#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace corvane {

enum class ShapeKind { Box, Wedge, Cylinder, Cone, Sphere, Dome, Torus, Lathe, Extrusion, Tube, Rock, Cliff, Ground };

/// The direction a shape's length runs in: the one along which it tapers, leans and fades.
enum class ShapeAxis { X, Y, Z };

/// How the facets of a shape are coloured.
struct Paint {
    Color color{1, 1, 1, 1};
    std::optional<Color> fade;   ///< The colour at the far end of the shape's length.
    std::optional<Color> top;    ///< The colour of facets that face the sky.
    std::vector<Color> patches;  ///< Further colours, in blotches.
    float patchSize = 3;
    std::vector<Color> bands;  ///< Colours taken in turn by the segments along the shape's length.
    float shade = 0.03f;       ///< How far a facet's brightness may differ from its neighbours'.
    float glow = 0;            ///< 0 is lit by the scene, 1 shines by itself.
    bool team = false;         ///< Takes the team colour of the material.
};

/// One building block of a model, around its own origin. docs/models.md explains each field.
struct Shape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 size{1, 1, 1};         ///< Full extents, before `axis` is applied.
    std::vector<Vec2> outline;  ///< A lathe's (radius, height) pairs, or an extrusion's corners.
    std::vector<Vec4> path;     ///< A tube's points, with the radius in w.
    ShapeAxis axis = ShapeAxis::Y;
    std::optional<Vec3> reach;  ///< Stretches the shape from its origin to this point.
    int sides = 0;              ///< 0 picks a frugal number for the shape's size.
    int rings = 0;
    float arc = 360;
    Vec2 taper{1, 1};
    Vec2 lean;
    float bevel = 0;
    float jitter = 0;
    /// How far the border of a piece of ground zigzags, as a share of one of its cells.
    float ragged = 0;
    std::uint32_t seed = 0;
    Paint paint;
};

}  // namespace corvane
