/*
 * Paints the ground shadows of static scenery into the alpha of one texture. The constructor fits
 * an area around the casters, projects their triangles onto the ground twice, along the light and
 * straight down, and fills two coverage grids. Each grid is blurred by its own radius, then both
 * are combined into the image. The blur must come after the last triangle, because filling writes
 * full coverage over whatever is there.
 */
#include "engine/render/ground_shadow_map.h"

#include <algorithm>
#include <array>
#include <vector>

namespace corvane {

namespace {

constexpr float kTexelsPerUnit = 5;
// Limits the longer side, border included. An area of 100 by 50 units keeps 5 texels per unit and
// gives 500 by 250; one of 1000 by 500 drops to 2.048 and gives 2048 by 1024.
constexpr float kMostTexels = 2048;
/// Room around the casters for their shadows, and for a clear edge that the ground beyond repeats.
constexpr float kBorder = 12;
/// What stays below this is part of the ground.
constexpr float kLowestCaster = 0.22f;
constexpr int kCastBlur = 1;
constexpr int kContactBlur = 3;
constexpr float kCastStrength = 0.85f;
/// The darkening around the foot of things, on their sunny side too.
constexpr float kContactStrength = 0.6f;

/// How much of each texel is covered, from 0 to 255.
class Coverage {
public:
    Coverage(int width, int height)
        : _width(width), _height(height), _texels(static_cast<std::size_t>(width) * height) {}

    float at(int x, int y) const { return _texels[static_cast<std::size_t>(y) * _width + x] / 255.f; }

    // Covers texels whose centres lie inside the triangle, in either winding, and clips to the
    // grid. A triangle from y 1.2 to 3.5 fills rows 1 and 2, since the centre of row 3 lies on the
    // excluded lower end. Overlapping triangles just write 255 again, so they do not add up.
    void fillTriangle(const std::array<Vec2, 3>& corners) {
        const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
        for (int y = std::max(ceilToInt(top - 0.5f), 0); y < std::min(ceilToInt(bottom - 0.5f), _height); ++y) {
            fillRow(corners, y);
        }
    }

    /// Two box blurs come close to a bell curve.
    void blur(int radius) {
        // Each pass blurs along both axes. The two transposes in a pass cancel out, so width,
        // height and layout are back in place for at() afterwards.
        for (int pass = 0; pass < 2; ++pass) {
            blurAndTranspose(radius);
            blurAndTranspose(radius);
        }
    }

private:
    void fillRow(const std::array<Vec2, 3>& corners, int y) {
        const float middle = static_cast<float>(y) + 0.5f;
        float left = kInfinity;
        float right = -kInfinity;
        for (int edge = 0; edge < 3; ++edge) {
            const Vec2 from = corners[edge];
            const Vec2 to = corners[(edge + 1) % 3];
            // Skips edges that do not cross this row's middle. Level edges are among them, which
            // keeps the division below from dividing by zero.
            if ((from.y <= middle) == (to.y <= middle)) continue;
            const float x = from.x + (to.x - from.x) * (middle - from.y) / (to.y - from.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        for (int x = std::max(ceilToInt(left - 0.5f), 0); x < std::min(ceilToInt(right - 0.5f), _width); ++x) {
            _texels[static_cast<std::size_t>(y) * _width + x] = 255;
        }
    }

    // Slides a window of 2 * radius + 1 texels along each row, adding the one that enters and
    // subtracting the one that leaves, so the cost does not grow with the radius. It starts at
    // -radius to fill the sum before the first output. Texels beyond the ends count as 0: with
    // radius 1, a lone 255 becomes three texels of 85.
    void blurAndTranspose(int radius) {
        std::vector<std::uint8_t> blurred(_texels.size());
        for (int y = 0; y < _height; ++y) {
            const std::uint8_t* row = &_texels[static_cast<std::size_t>(y) * _width];
            int sum = 0;
            for (int x = -radius; x < _width; ++x) {
                if (x + radius < _width) sum += row[x + radius];
                if (x > radius) sum -= row[x - radius - 1];
                if (x >= 0)
                    blurred[static_cast<std::size_t>(x) * _height + y] =
                        static_cast<std::uint8_t>(sum / (2 * radius + 1));
            }
        }
        _texels = std::move(blurred);
        std::swap(_width, _height);
    }

    int _width;
    int _height;
    std::vector<std::uint8_t> _texels;
};

Rect areaAround(std::span<const std::unique_ptr<SceneryChunk>> chunks) {
    std::optional<Bounds> box;
    for (const auto& chunk : chunks) {
        const Bounds& bounds = chunk->mesh.shapeBounds();
        if (!chunk->castsShadows || bounds.max().y < kLowestCaster) continue;
        box ? box->include(bounds) : void(box = bounds);
    }
    // Without casters the border still surrounds an empty rectangle, so the map keeps a size to
    // divide by.
    return (box ? Rect::fromMinMax(box->min().xz(), box->max().xz()) : Rect{}).expanded(kBorder);
}

}  // namespace

// The shadows point at this object's own texture, which is why the map cannot be copied.
GroundShadowMap::GroundShadowMap(std::span<const std::unique_ptr<SceneryChunk>> chunks, Vec3 lightDirection)
    : _lightDirection(lightDirection), _shadows{&_texture, areaAround(chunks)} {
    const Rect& area = _shadows.area;
    const float density = std::min(kTexelsPerUnit, kMostTexels / std::max(area.width, area.height));
    PixelImage image(std::max(roundToInt(area.width * density), 1), std::max(roundToInt(area.height * density), 1));
    // Computed per axis from the rounded image size, so that the area fits the image exactly.
    const Vec2 toTexels = Vec2{static_cast<float>(image.width()), static_cast<float>(image.height())} / area.size();
    // Ground distance that a shadow moves per unit of height. The light must point downwards:
    // direction (1, -2, 0) gives (0.5, 0), so a point at height 4 throws its shadow 2 units along
    // x.
    const Vec2 slant = lightDirection.xz() / -lightDirection.y;

    Coverage cast(image.width(), image.height());
    Coverage contact = cast;
    for (const auto& chunk : chunks) {
        if (!chunk->castsShadows) continue;
        const Mesh& mesh = chunk->mesh;
        for (std::size_t first = 0; first < mesh.indices().size(); first += 3) {
            std::array<Vec2, 3> below;
            std::array<Vec2, 3> thrown;
            float top = 0;
            for (std::size_t corner = 0; corner < 3; ++corner) {
                const Vec3 point = mesh.vertices()[mesh.indices()[first + corner]].position;
                below[corner] = (point.xz() - area.min()) * toTexels;
                thrown[corner] = below[corner] + slant * toTexels * std::max(point.y, 0.f);
                top = std::max(top, point.y);
            }
            // Tested per triangle as well, because a chunk that casts shadows can also contain
            // flat ground.
            if (top < kLowestCaster) continue;
            cast.fillTriangle(thrown);
            contact.fillTriangle(below);
        }
    }
    cast.blur(kCastBlur);
    contact.blur(kContactBlur);

    for (int y = 1; y < image.height() - 1; ++y) {
        for (int x = 1; x < image.width() - 1; ++x) {
            // The two are multiplied as remaining light, so the darkness never passes full. Full
            // cast and contact leave 0.15 * 0.4 = 0.06 of the light, an alpha of about 0.94.
            const float light = (1 - kCastStrength * cast.at(x, y)) * (1 - kContactStrength * contact.at(x, y));
            image.at(x, y).a = Pixel::toByte(1 - light);
        }
    }
    _texture.setImage(std::move(image));
}

}  // namespace corvane
