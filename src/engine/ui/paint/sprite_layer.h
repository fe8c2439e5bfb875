#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/core/vector.h"
#include "engine/data/type.h"
#include "engine/ui/icon_name.h"

namespace corvane {

/// One colour, or several spread evenly as a gradient. None paints nothing.
struct Paint {
    static Paint fromData(const DataNode& node);

    Color at(float position) const;

    std::vector<Color> colors;
};

/// A length for each corner, clockwise from the top left. Content may give one number for all four.
struct Corners {
    static Corners fromData(const DataNode& node);

    std::array<float, 4> lengths{};
};

/// Clouds that thin a layer out.
struct Clouds {
    static void describe(Type<Clouds>& type);

    float size = 100;  ///< Of the largest features.
    int seed = 0;
    Vec2 range{0.4f, 0.9f};  ///< The noise values, out of 0..1, at which the layer vanishes and at which it is whole.
};

/// `inside` paints only where earlier layers have painted; `add` lightens them.
CORVANE_ENUM(LayerBlend, over, add, inside, erase);

/// One shape of a sprite and the way it is painted. Lengths are canvas units from the sprite's centre, with y up.
/// The shape is whichever of `circle` to `icon` is given, and otherwise a box.
struct SpriteLayer {
    static void describe(Type<SpriteLayer>& type);

    std::optional<Vec2> box;   ///< The whole sprite by default.
    float circle = 0;          ///< Radius.
    std::optional<Vec2> ngon;  ///< Sides and radius.
    std::optional<Vec3> star;  ///< Points, outer and inner radius.
    std::vector<Vec2> polygon;
    std::vector<Vec2> line;
    IconName icon;
    float size = 0;  ///< An icon's height or a line's width.
    Corners cut;     ///< A box's corners.
    float round = 0;

    Vec2 at;
    float turn = 0;  ///< Degrees, anticlockwise.
    Vec2 scale{1, 1};
    int repeat = 1;   ///< Copies spread around the sprite's centre.
    float inset = 0;  ///< Moves the edge inwards.
    float ring = 0;   ///< Keeps only a band this wide inside the edge.
    float blur = 0;

    Paint fill;
    Paint stroke;  ///< Lies inside the edge.
    float strokeWidth = 2;
    float angle = 0;  ///< Of the gradients: 0 runs downwards, 90 to the right.
    bool radial = false;
    std::optional<Color> glow;
    float glowSize = 12;
    std::optional<Clouds> clouds;
    float alpha = 1;
    LayerBlend blend = LayerBlend::over;
};

}  // namespace corvane
