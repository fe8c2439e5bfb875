/*
 * Measures how far a point lies from the edge of a layer's shape. The constructor settles the kind
 * of shape, its middle and its half size, and distance() then picks the matching method. Boxes and
 * circles have formulas, polygons and lines are walked edge by edge, and icons are looked up in a
 * field of distances traced beforehand from a glyph. The layer is held by reference and read again
 * on each call, so it must outlive the shape.
 */
#include "engine/ui/paint/layer_shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/paint/sprite_layer.h"
#include "engine/ui/text/font_library.h"

namespace corvane {
namespace {

// Also marks the field's pixels whose distance is not known yet, and is the answer for points
// beyond the field.
constexpr float kFar = 1e6f;
constexpr float kDiagonal = std::numbers::sqrt2_v<float>;
/// Icons are traced finer than they are painted, so that grown or turned edges stay smooth.
constexpr float kIconOversampling = 2;

/// Corners of a star with its first point upwards; equal radii give a regular polygon.
std::vector<Vec2> radialPoints(int count, float evenRadius, float oddRadius) {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        // Sine for x and cosine for y put the first point at the top and go clockwise. A star of 5
        // points asks for 10 corners, 36 degrees apart, which alternate between the two radii.
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
        points.push_back(Vec2{std::sin(angle), std::cos(angle)} * (i % 2 == 0 ? evenRadius : oddRadius));
    }
    return points;
}

/// Turns the distances known next to the edge into distances everywhere, by one sweep down and one back up.
void spreadDistances(Raster<float>& field) {
    for (const int step : {1, -1}) {
        for (int row = 1; row < field.height - 1; ++row) {
            for (int column = 1; column < field.width - 1; ++column) {
                // The second sweep mirrors both axes, so that the neighbours it looks at have
                // again been visited before. The outermost pixels are left out because they lack
                // some of these neighbours.
                const int x = step > 0 ? column : field.width - 1 - column;
                const int y = step > 0 ? row : field.height - 1 - row;
                float& here = field.at(x, y);
                // Partly covered pixels lie within half a pixel of the edge and already hold their
                // final distance.
                if (std::abs(here) < 0.5f) continue;
                const float side = here < 0 ? -1.f : 1.f;
                // A neighbour across the edge may not know its own distance yet; it is at least half a pixel in.
                const auto via = [&](int dx, int dy, float length) {
                    return std::max(side * field.at(x + dx, y + dy), -0.5f) + length;
                };
                // Works on magnitudes and puts the sign back at the end. An inner pixel beside one
                // that holds 0.3 gets -0.3 + 1 = 0.7, stored as -0.7.
                here = side * std::min({side * here, via(-step, 0, 1), via(0, -step, 1), via(-1, -step, kDiagonal),
                                        via(1, -step, kDiagonal)});
            }
        }
    }
}

}  // namespace

LayerShape::LayerShape(const SpriteLayer& source, Vec2 spriteSize, float density, FontLibrary& fonts)
    : layer(source), half(source.box.value_or(spriteSize) / 2) {
    // The first shape found in this order wins. If there is none, the kind stays Box, with the
    // half size set above.
    if (layer.circle > 0) {
        kind = Kind::Circle;
        half = {layer.circle, layer.circle};
    } else if (layer.ngon) {
        setPoints(Kind::Polygon, radialPoints(static_cast<int>(layer.ngon->x), layer.ngon->y, layer.ngon->y));
    } else if (layer.star) {
        setPoints(Kind::Polygon, radialPoints(static_cast<int>(layer.star->x) * 2, layer.star->y, layer.star->z));
    } else if (!layer.polygon.empty()) {
        setPoints(Kind::Polygon, layer.polygon);
    } else if (!layer.line.empty()) {
        setPoints(Kind::Line, layer.line);
    } else if (!layer.icon.empty()) {
        const float size = layer.size > 0 ? layer.size : std::min(spriteSize.x, spriteSize.y);
        kind = Kind::Icon;
        half = Vec2{size, size} / 2;
        // Must follow the half size, from which the glyph's pixel size is taken.
        traceIcon(fonts, density);
    }
}

void LayerShape::setPoints(Kind newKind, std::vector<Vec2> newPoints) {
    kind = newKind;
    points = std::move(newPoints);
    if (points.empty()) return;
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
    // distance() subtracts the same amount, which moves the edge outwards, so the bounds must grow
    // with it.
    const float margin = kind == Kind::Line ? layer.size / 2 : layer.round;
    middle = Vec2{left.x + right.x, bottom.y + top.y} / 2;
    half = Vec2{right.x - left.x, top.y - bottom.y} / 2 + Vec2{margin, margin};
}

void LayerShape::traceIcon(FontLibrary& fonts, float density) {
    const std::optional<Glyph> glyph = fonts.icon(layer.icon.name);
    fieldDensity = density * kIconOversampling;
    const float pixelSize = half.y * 2 * fieldDensity;
    const GlyphBitmap bitmap = glyph ? fonts.rasterise(*glyph, pixelSize) : GlyphBitmap{};
    // Points beyond the field count as far away, so a glow, a blur or an outward inset would be
    // cut off if the margin did not make room for it.
    const float reach = (layer.glow ? layer.glowSize : 0) + layer.blur + std::max(0.f, -layer.inset);
    const int margin = static_cast<int>(reach * fieldDensity) + 4;

    field = Raster<float>(bitmap.width + 2 * margin, bitmap.height + 2 * margin, kFar);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const int coverage = bitmap.coverage[static_cast<std::size_t>(y * bitmap.width + x)];
            if (coverage > 0) {
                // Full coverage says no more than that the pixel is inside, and the sweeps find
                // out how deep. Partial coverage gives the distance itself: 51 of 255 is 0.5 - 0.2
                // = 0.3 outside.
                field.at(x + margin, y + margin) = coverage == 255 ? -kFar : 0.5f - static_cast<float>(coverage) / 255;
            }
        }
    }
    spreadDistances(field);
    // The shape's origin lies half the glyph size to the right of the glyph's origin, and above it
    // by the icon centre's share of that size. The last half pixel is there because field values
    // belong to pixel centres.
    fieldOrigin = {static_cast<float>(margin - bitmap.left) + pixelSize / 2 - 0.5f,
                   static_cast<float>(margin + bitmap.top) - pixelSize * FontLibrary::kIconCentre - 0.5f};
}

float LayerShape::distance(Vec2 point) const {
    switch (kind) {
        case Kind::Box: return boxDistance(point);
        case Kind::Circle: return point.length() - layer.circle;
        case Kind::Polygon: return pathDistance(point) - layer.round;
        case Kind::Line: return pathDistance(point) - layer.size / 2;
        case Kind::Icon: return iconDistance(point);
    }
    return kFar;
}

float LayerShape::boxDistance(Vec2 point) const {
    // Follows the order of Corners, clockwise from the top left, with y up.
    const std::size_t corner = point.y > 0 ? (point.x < 0 ? 0 : 1) : (point.x < 0 ? 3 : 2);
    const float cut = layer.cut.lengths[corner];
    const float radius = std::min({layer.round, half.x, half.y});
    const Vec2 past = Vec2{std::abs(point.x), std::abs(point.y)} - half;
    const Vec2 pastCore = past + Vec2{radius, radius};
    // Measures to a core shrunk by the radius, then takes the radius off. With half sizes of 10
    // and a radius of 4, the point (12, 0) is 6 past the core and so 2 outside.
    const float rounded = Vec2{std::max(pastCore.x, 0.f), std::max(pastCore.y, 0.f)}.length() +
                          std::min(std::max(pastCore.x, pastCore.y), 0.f) - radius;
    // The cut is a diagonal that meets both sides at that length from the corner. The larger
    // distance wins, which keeps what lies within both the box and the diagonal.
    return cut > 0 ? std::max(rounded, (past.x + past.y + cut) / kDiagonal) : rounded;
}

float LayerShape::pathDistance(Vec2 point) const {
    const bool closed = kind == Kind::Polygon;
    float nearest = kFar;
    bool inside = false;
    // A polygon starts with the edge from its last point back to its first; a line leaves that
    // edge out.
    for (std::size_t i = closed ? 0 : 1; i < points.size(); ++i) {
        const Vec2 from = points[(i + points.size() - 1) % points.size()];
        const Vec2 edge = points[i] - from;
        const Vec2 offset = point - from;
        // The lower bound avoids a division by zero where two points coincide.
        const float along = std::clamp(dot(offset, edge) / std::max(dot(edge, edge), 1e-6f), 0.f, 1.f);
        const Vec2 away = offset - edge * along;
        nearest = std::min(nearest, dot(away, away));
        // Counts the edges crossed to the right of the point; an odd number means inside. The
        // first test rules out level edges, so edge.y is not zero in the division.
        if ((from.y > point.y) != (points[i].y > point.y) && offset.x < edge.x * offset.y / edge.y) inside = !inside;
    }
    return closed && inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

float LayerShape::iconDistance(Vec2 point) const {
    const float x = fieldOrigin.x + point.x * fieldDensity;
    const float y = fieldOrigin.y - point.y * fieldDensity;
    // The outermost pixels were not swept and still hold kFar. These limits keep all four samples
    // away from them.
    if (x < 1 || y < 1 || x >= static_cast<float>(field.width - 2) || y >= static_cast<float>(field.height - 2)) {
        return kFar;
    }
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    const auto across = [&](int line) {
        return std::lerp(field.at(column, line), field.at(column + 1, line), x - static_cast<float>(column));
    };
    return std::lerp(across(row), across(row + 1), y - static_cast<float>(row)) / fieldDensity;
}

}  // namespace corvane
