/*
 * Paints a stack of sprite layers into an image. paintLayers() makes a brush for each layer and
 * asks it for the light at each pixel, once per copy, blending it onto what is already there; the
 * order of the layers therefore matters. The brush takes the point into the shape's own space,
 * turns the distance to the edge into coverage, and builds up fill, stroke, glow and clouds from
 * that. Colours stay multiplied by alpha throughout, and toPixels() divides it out again at the
 * end.
 */
#include "engine/ui/paint/sprite_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/paint/layer_shape.h"

namespace corvane {
namespace {

constexpr int kCloudOctaves = 5;

/// Light whose colour is already multiplied by its alpha.
struct Light {
    Light operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    Light operator+(const Light& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Light over(const Light& below) const { return *this + below * (1 - a); }

    float r = 0, g = 0, b = 0, a = 0;
};

Light lightOf(Color color) { return Light{color.r, color.g, color.b, 1} * color.a; }

float smooth(float value) { return smoothStep(0, 1, value); }

Vec2 directionAt(float degrees) {
    const float radians = degrees * kDegToRad;
    return {std::cos(radians), std::sin(radians)};
}

/// Turns a point back by the angle whose direction is given.
Vec2 unturn(Vec2 point, Vec2 direction) { return {dot(point, direction), dot(point, Vec2{-direction.y, direction.x})}; }

float cloudCover(const Clouds& clouds, Vec2 point) {
    constexpr Vec2 kOctaveTurn{0.8f, 0.6f};  // Hides the lattice's axes.
    constexpr float kSeedStride = 17.3f;
    point = point / clouds.size + Vec2{kSeedStride * static_cast<float>(clouds.seed), 0};
    float sum = 0.5f;
    float weight = 1;
    for (int octave = 0; octave < kCloudOctaves; ++octave, weight /= 2) {
        point = unturn(point, kOctaveTurn);
        // Noise is taken around its middle, so octaves add and remove cover alike. Each octave has
        // half the weight of the one before and features half as large.
        sum += weight * (noise(point.x, point.y) - 0.5f);
        point = point * 2;
    }
    return smooth(inverseLerp(clouds.range.x, clouds.range.y, sum));
}

Light blend(LayerBlend mode, const Light& paint, const Light& below) {
    switch (mode) {
        case LayerBlend::over: return paint.over(below);
        // The colour is added in full, while alpha grows only by the share still uncovered: 0.5 on
        // 0.5 gives 0.75.
        case LayerBlend::add: return below + Light{paint.r, paint.g, paint.b, paint.a * (1 - below.a)};
        // Alpha comes out as it was below, since p * b + b * (1 - p) = b.
        case LayerBlend::inside: return paint * below.a + below * (1 - paint.a);
        case LayerBlend::erase: return below * (1 - paint.a);
    }
    return below;
}

/// Works out what one layer adds at each point.
class LayerBrush {
public:
    // Edges are softened over at least one pixel, which is 1 / density units. The reach is
    // compared with points in the shape's own space, so it is divided by the scale. The gradient's
    // angle is shifted by 90 degrees because directionAt(0) points right, while a gradient of 0
    // runs downwards.
    LayerBrush(const SpriteLayer& source, Vec2 spriteSize, float density, FontLibrary& fonts)
        : layer(source),
          shape(source, spriteSize, density, fonts),
          softness(std::max(1 / density, source.blur)),
          distanceScale(std::min(std::abs(source.scale.x), std::abs(source.scale.y))),
          reach((softness + (source.glow ? source.glowSize : 0) + std::max(0.f, -source.inset)) / distanceScale),
          turn(directionAt(source.turn)),
          gradient(directionAt(source.angle - 90)) {}

    Light at(Vec2 spritePoint) const {
        // Undoes the layer's placing in reverse: first the shift, then the turn, then the scale.
        const Vec2 turned = unturn(spritePoint - layer.at, turn);
        const Vec2 point{turned.x / layer.scale.x, turned.y / layer.scale.y};
        const Vec2 fromCentre = point - shape.centre();
        const Vec2 half = shape.halfSize();
        if (std::abs(fromCentre.x) > half.x + reach || std::abs(fromCentre.y) > half.y + reach) return {};

        // Under uneven scaling the smaller factor is used, so the distance is never overstated. A
        // positive inset raises it, which draws the edge inwards.
        float distance = shape.distance(point) * distanceScale + layer.inset;
        // Folds the distance around the middle of the band. For a ring of 4, both 0 and -4 become
        // 0, the band's two edges, and -2 becomes -2, its middle.
        if (layer.ring > 0) distance = std::abs(distance + layer.ring / 2) - layer.ring / 2;

        const float covered = coverage(distance);
        Light light;
        if (covered > 0) {
            const float position = gradientPosition(fromCentre);
            // A layer with no paint at all counts as opaque white, so a bare shape is enough for
            // `erase`.
            const bool plain = layer.fill.colors.empty() && layer.stroke.colors.empty() && !layer.glow;
            light = (plain ? Light{1, 1, 1, 1} : lightOf(layer.fill.at(position))) * covered;
            if (!layer.stroke.colors.empty()) {
                // The band is what is lost when the edge moves inwards by the stroke's width.
                const float band = covered - coverage(distance + layer.strokeWidth);
                const Light stroke = lightOf(layer.stroke.at(position));
                // The fill has already been multiplied by the coverage, so the stroke's share is
                // taken relative to it. At an outer pixel with coverage and band both 0.5, an
                // opaque stroke replaces the fill completely.
                light = stroke * band + light * (1 - stroke.a * band / covered);
            }
        }
        if (layer.glow) {
            // Falls off with the square: halfway out, a quarter of the glow is left. The last
            // factor keeps it from lying over the shape itself.
            const float nearness = clamp01(1 - distance / layer.glowSize);
            light = light + lightOf(*layer.glow) * (nearness * nearness * (1 - covered));
        }
        // Uses the point before the layer's own placing, so moving, turning or scaling the layer
        // does not carry the clouds along.
        if (layer.clouds && light.a > 0) light = light * cloudCover(*layer.clouds, spritePoint);
        return light * layer.alpha;
    }

private:
    float coverage(float distance) const {
        // Half at the edge itself, whole at half the softness inside, and nothing at half the
        // softness outside.
        const float linear = clamp01(0.5f - distance / softness);
        return layer.blur > 0 ? smooth(linear) : linear;
    }

    float gradientPosition(Vec2 fromCentre) const {
        const Vec2 half = shape.halfSize();
        if (layer.radial) return Vec2{fromCentre.x / half.x, fromCentre.y / half.y}.length();
        // The extent is the half size as seen along the gradient, so that 0 and 1 fall on the
        // outer ends of the bounds. With a half width of 30 and an angle of 90, x = 15 gives 0.5 +
        // 15 / 60 = 0.75.
        const float extent = std::abs(gradient.x) * half.x + std::abs(gradient.y) * half.y;
        return 0.5f + dot(fromCentre, gradient) / (2 * extent);
    }

    const SpriteLayer& layer;
    LayerShape shape;
    // Members are initialised in the order declared here, and the reach is computed from this and
    // the next one, so it must stay below both.
    float softness;
    float distanceScale;
    float reach;
    Vec2 turn;
    Vec2 gradient;
};

/// The light around a pixel, whose hue an empty pixel takes so that filtering brings no dark fringe.
Light surroundings(const Raster<Light>& picture, int x, int y) {
    Light sum;
    for (int row = std::max(0, y - 1); row <= std::min(picture.height - 1, y + 1); ++row) {
        for (int column = std::max(0, x - 1); column <= std::min(picture.width - 1, x + 1); ++column) {
            sum = sum + picture.at(column, row);
        }
    }
    return sum;
}

PixelImage toPixels(const Raster<Light>& picture) {
    PixelImage image(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Light& light = picture.at(x, y);
            // Just the hue is borrowed; the pixel's alpha stays zero.
            const Light hue = light.a > 0 ? light : surroundings(picture, x, y);
            if (hue.a > 0) image.at(x, y) = Pixel::from({hue.r / hue.a, hue.g / hue.a, hue.b / hue.a, light.a});
        }
    }
    return image;
}

}  // namespace

PixelImage paintLayers(std::span<const SpriteLayer> layers, Vec2 size, float density, int margin, FontLibrary& fonts) {
    const Vec2 pixels{std::max(1.f, std::round(size.x * density)), std::max(1.f, std::round(size.y * density))};
    // Follows from the rounded pixel count, not from the density, so the sprite fills whole pixels
    // exactly: 10.3 units at density 1 become 10 pixels of 1.03 units.
    const Vec2 pixelSize{size.x / pixels.x, size.y / pixels.y};
    Raster<Light> picture(static_cast<int>(pixels.x) + 2 * margin, static_cast<int>(pixels.y) + 2 * margin);
    // Pixels are sampled at their centres, so a width of 4 has its middle at 1.5.
    const Vec2 centre = Vec2{static_cast<float>(picture.width - 1), static_cast<float>(picture.height - 1)} / 2;

    for (const SpriteLayer& layer : layers) {
        // Built once for all copies, because tracing an icon is part of its construction.
        const LayerBrush brush(layer, size, density, fonts);
        for (int copy = 0; copy < layer.repeat; ++copy) {
            const Vec2 copyTurn = directionAt(360.f * static_cast<float>(copy) / static_cast<float>(layer.repeat));
            for (int y = 0; y < picture.height; ++y) {
                for (int x = 0; x < picture.width; ++x) {
                    const Vec2 point{(static_cast<float>(x) - centre.x) * pixelSize.x,
                                     (centre.y - static_cast<float>(y)) * pixelSize.y};
                    // Turning the point back by the copy's angle has the same effect as turning
                    // the layer around the sprite's centre.
                    const Light paint = brush.at(unturn(point, copyTurn));
                    if (paint.a > 0) picture.at(x, y) = blend(layer.blend, paint, picture.at(x, y));
                }
            }
        }
    }
    return toPixels(picture);
}

}  // namespace corvane
