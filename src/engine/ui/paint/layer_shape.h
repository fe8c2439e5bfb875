#pragma once

#include <vector>

#include "engine/core/vector.h"
#include "engine/ui/paint/raster.h"

namespace corvane {

class FontLibrary;
struct SpriteLayer;

/// The shape of a sprite layer as a signed distance, from which edges, strokes and glows all follow.
class LayerShape {
public:
    /// `density` is the pixels per unit at which it will be painted.
    LayerShape(const SpriteLayer& source, Vec2 spriteSize, float density, FontLibrary& fonts);

    /// From a point in the shape's own space to its edge; negative inside.
    float distance(Vec2 point) const;

    Vec2 centre() const { return middle; }
    Vec2 halfSize() const { return half; }

private:
    enum class Kind { Box, Circle, Polygon, Line, Icon };

    void setPoints(Kind newKind, std::vector<Vec2> newPoints);
    void traceIcon(FontLibrary& fonts, float density);
    float boxDistance(Vec2 point) const;
    float pathDistance(Vec2 point) const;
    float iconDistance(Vec2 point) const;

    const SpriteLayer& layer;
    Kind kind = Kind::Box;
    Vec2 middle;
    Vec2 half;
    std::vector<Vec2> points;
    Raster<float> field;  ///< An icon's distances, in pixels.
    Vec2 fieldOrigin;     ///< The place in the field of the shape's origin.
    float fieldDensity = 1;
};

}  // namespace corvane
