/*
 * Paints the fallback textures in code, each on first request, and keeps them for later calls.
 * Soft shapes are white with their outline in alpha, clouds are layered noise that tiles, and the
 * nebula palette is a single row of colours. The references handed out last as long as the
 * BuiltInTextures object, since its slots are never cleared or refilled.
 */
#include "engine/render/built_in_textures.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

constexpr int kShapeSize = 64;
constexpr int kCloudSize = 256;
constexpr int kCloudOctaves = 5;
constexpr int kCoarsestCloudCells = 3;

// Smooth step from 0 to 1, level at both ends: 0.25 gives about 0.16 and 0.5 gives 0.5. Input
// outside the range is clamped, which the shapes below rely on.
float ease(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

/// x and y run from -1 to 1.
float coverage(SoftShape shape, float x, float y) {
    const float radius = std::hypot(x, y);
    // Disc is solid out to radius 0.4 and Band up to 0.25 from the middle line; both reach zero at
    // 1. Ring peaks at 0.86 and is gone at 0.73 and 0.99, just inside the edge.
    switch (shape) {
        case SoftShape::Dot: return std::pow(ease(1 - radius), 1.3f);
        case SoftShape::Disc: return ease((1 - radius) / 0.6f);
        case SoftShape::Band: return ease((1 - std::abs(y)) / 0.75f);
        case SoftShape::Ring: return ease(1 - std::abs(radius - 0.86f) / 0.13f);
        case SoftShape::None: break;
    }
    return 1;
}

// A repeatable pseudo-random value from 0 to 1 for a lattice point. The remainders make point
// `cells` equal point 0, so the noise tiles, and mixing in `cells` gives each octave its own
// pattern.
float latticeValue(int x, int y, int cells) {
    auto bits = static_cast<std::uint32_t>(x % cells + 131 * (y % cells) + 7919 * cells) * 0x9e3779b1u;
    bits = (bits ^ (bits >> 15)) * 0x85ebca6bu;
    return static_cast<float>((bits ^ (bits >> 13)) & 0xffff) / 0xffff;
}

float tilingNoise(int pixelX, int pixelY, int cells) {
    // With 3 cells, pixel 100 gives 300 / 256: cell 1, with 44 / 256 of the way to the next point.
    const int x = pixelX * cells / kCloudSize;
    const int y = pixelY * cells / kCloudSize;
    const float alongX = ease(static_cast<float>(pixelX * cells % kCloudSize) / kCloudSize);
    const float alongY = ease(static_cast<float>(pixelY * cells % kCloudSize) / kCloudSize);
    return std::lerp(std::lerp(latticeValue(x, y, cells), latticeValue(x + 1, y, cells), alongX),
                     std::lerp(latticeValue(x, y + 1, cells), latticeValue(x + 1, y + 1, cells), alongX), alongY);
}

Pixel cloudPixel(int x, int y) {
    float density = 0;
    for (int octave = 0; octave < kCloudOctaves; ++octave) {
        // Cells double from 3 to 48 while weights halve from 1/2 to 1/32, so density stays below
        // 1. Squaring it widens the dark areas, and the result lies between 0.14 and about 0.94.
        density += tilingNoise(x, y, kCoarsestCloudCells << octave) / static_cast<float>(2 << octave);
    }
    return {Pixel::toByte(0.85f * density * density + 0.14f), 0, 0, 255};
}

template <class Paint>
PixelImage paintSquare(int size, Paint paint) {
    PixelImage image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) image.at(x, y) = paint(x, y);
    }
    return image;
}

}  // namespace

const Texture& BuiltInTextures::shape(SoftShape shape) {
    std::optional<Texture>& texture = _shapes[static_cast<int>(shape)];
    if (!texture) {
        // Pixel 0 maps to -1 and pixel 63 to 1, so the middle falls between pixels 31 and 32.
        const auto centered = [](int pixel) { return 2.f * static_cast<float>(pixel) / (kShapeSize - 1) - 1; };
        texture.emplace(paintSquare(kShapeSize, [&](int x, int y) {
            return Pixel{255, 255, 255, Pixel::toByte(coverage(shape, centered(x), centered(y)))};
        }));
    }
    return *texture;
}

const Texture& BuiltInTextures::clouds() {
    // Repeating suits the noise, whose opposite edges continue each other.
    if (!_clouds) _clouds.emplace(paintSquare(kCloudSize, cloudPixel)).repeat = true;
    return *_clouds;
}

const Texture& BuiltInTextures::nebulaPalette() {
    if (!_nebulaPalette) {
        constexpr std::array<Pixel, 5> kStops{
            {{7, 11, 28, 255}, {11, 18, 38, 255}, {22, 30, 72, 255}, {52, 38, 104, 255}, {44, 88, 140, 255}}};
        PixelImage image(kStops.size(), 1);
        std::ranges::copy(kStops, image.pixels().begin());
        _nebulaPalette.emplace(std::move(image));
    }
    return *_nebulaPalette;
}

}  // namespace corvane
