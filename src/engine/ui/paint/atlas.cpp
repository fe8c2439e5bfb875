/*
 * Packs painted glyphs and sprites into one square texture, on shelves that fill from left to
 * right and stack downwards. A request is turned into a key and looked up; on a miss the image is
 * painted with a border of one pixel and insert() finds it a place. An image that does not fit
 * still gets a cell, with empty coordinates, and isFull() stays true until makeRoom() clears
 * everything. References to cells die with that clearing, so they must be asked for again.
 */
#include "engine/ui/paint/atlas.h"

#include "engine/core/run_state.h"
#include "engine/ui/paint/sprite_painter.h"
#include "engine/ui/sprite.h"

namespace corvane {
namespace {

constexpr int kFirstSide = 2048;
constexpr int kLargestSide = 4096;
constexpr float kLargestCell = 1024;
/// Shelves come in a few heights, so that things of similar size share them.
constexpr int kShelfStep = 8;
/// Glyph sizes are told apart to a quarter of a pixel.
constexpr float kSizeSteps = 4;

// Pixels without coverage are white too, and differ in alpha alone, so filtering at a glyph's edge
// does not darken it.
PixelImage whiteWithBorder(const GlyphBitmap& bitmap) {
    PixelImage image(bitmap.width + 2, bitmap.height + 2, {255, 255, 255, 0});
    auto coverage = bitmap.coverage.begin();
    for (int y = 1; y <= bitmap.height; ++y) {
        for (int x = 1; x <= bitmap.width; ++x) image.at(x, y).a = *coverage++;
    }
    return image;
}

/// Copies the outermost pixels into the border, so that a stretched sprite keeps its strength up to its edge.
void repeatEdges(PixelImage& image) {
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (int y = 0; y <= bottom; ++y) {
        // The first and last rows are walked pixel by pixel; on the rows between, x jumps from 0
        // straight to the right edge.
        for (int x = 0; x <= right; x += y == 0 || y == bottom ? 1 : right) {
            image.at(x, y) = image.at(clamp(x, 1, right - 1), clamp(y, 1, bottom - 1));
        }
    }
}

/// Whether the centre that a nine-sliced sprite stretches is transparent, so that it need not be drawn. Slices that
/// meet leave no centre to look at, and then the stretched part repeats the pixels where they meet: it is drawn.
bool isBlankInside(const PixelImage& image, const Insets& border) {
    const int top = toInt(border.top);
    const int bottom = image.height() - toInt(border.bottom);
    const int left = toInt(border.left);
    const int right = image.width() - toInt(border.right);
    if (top >= bottom || left >= right) return false;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (image.at(x, y).a != 0) return false;
        }
    }
    return true;
}

}  // namespace

Atlas::Atlas() : _texture(makeAsset<Texture>("UI atlas")) { reset(kFirstSide); }

void Atlas::reset(int side) {
    _texture->setImage(PixelImage(side, side));
    _shelves.clear();
    _glyphs.clear();
    _sprites.clear();
    _isFull = false;
    // Needs the cleared shelves and the new image. Without its border the patch is 2 by 2 pixels,
    // and the centre is where those meet, so filtering there blends white with white.
    _whiteUv = insert(PixelImage(4, 4, kWhitePixel)).center();
}

bool Atlas::makeRoom(bool grow) {
    if (grow && _texture->width() >= kLargestSide) return false;
    reset(_texture->width() * (grow ? 2 : 1));
    return true;
}

Rect Atlas::insert(const PixelImage& image) {
    const int side = _texture->width();
    // Rounds up to a whole step: 21 pixels take a shelf of 24.
    const int height = (image.height() + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        // A shelf may be up to half as high again as needed, so 24 accepts shelves from 24 to 36.
        // Without this limit small glyphs would use up the tall shelves.
        return candidate.height >= height && candidate.height <= height * 3 / 2 &&
               candidate.usedWidth + image.width() <= side;
    });
    if (shelf == _shelves.end()) {
        // New shelves go to the end of the list, so the last one is also the lowest.
        const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
        if (top + height > side || image.width() > side) {
            _isFull = true;
            return {};
        }
        shelf = _shelves.insert(shelf, {top, height});
    }

    const int x = std::exchange(shelf->usedWidth, shelf->usedWidth + image.width());
    _texture->paste(image, x, shelf->y);
    const auto share = [&](int pixels) { return static_cast<float>(pixels) / static_cast<float>(side); };
    return {share(x + 1), share(shelf->y + 1), share(image.width() - 2), share(image.height() - 2)};
}

const Atlas::GlyphCell& Atlas::glyph(Glyph glyph, float pixelSize, float outlinePixels) {
    const auto steps = [](float pixels) {
        // The largest value is 1024 * 4 = 4096, which fits 16 bits. A size of 12.3 becomes 49
        // steps and is painted at 12.25.
        return static_cast<std::uint16_t>(roundToInt(clamp(pixels, 0, kLargestCell) * kSizeSteps));
    };
    const std::uint16_t size = steps(pixelSize);
    const std::uint16_t outline = steps(outlinePixels);
    const auto key = std::bit_cast<std::uint64_t>(std::array<std::uint16_t, 4>{glyph.face, glyph.index, size, outline});
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    // A size that rounds to nothing keeps an empty cell and takes no room.
    if (isNew && size > 0) {
        const GlyphBitmap bitmap = runState<FontLibrary>().rasterise(glyph, size / kSizeSteps, outline / kSizeSteps);
        entry->second = {insert(whiteWithBorder(bitmap)),
                         {static_cast<float>(bitmap.left), static_cast<float>(bitmap.top - bitmap.height),
                          static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}};
    }
    return entry->second;
}

const Atlas::SpriteCell& Atlas::sprite(const Sprite& sprite, float density) {
    // Limits the longer side to 1024 pixels: a sprite 2000 units long is painted at a density of
    // 0.512 at most. The limited value goes into the key, so higher requests share one cell.
    density = std::min(density * sprite.detail, kLargestCell / std::max(sprite.size.x, sprite.size.y));
    const auto [entry, isNew] = _sprites.try_emplace({sprite.handle().slot, sprite.handle().generation, density});
    if (isNew) {
        const int margin = ceilToInt(sprite.bleed * density);
        PixelImage image = paintLayers(sprite.layers, sprite.size, density, margin + 1, runState<FontLibrary>());
        // With a margin, the border has been painted along with it and must keep those pixels.
        if (margin == 0) repeatEdges(image);
        // Measures from the image's outer edge, hence the margin and the border pixel: a slice of
        // 10 at density 2 with a margin of 3 ends at 24.
        const auto border = [&](float length) { return length * density + static_cast<float>(margin + 1); };
        const Insets& slice = sprite.slice;
        entry->second = {
            insert(image),
            {static_cast<float>(image.width() - 2), static_cast<float>(image.height() - 2)},
            static_cast<float>(margin),
            isBlankInside(image, {border(slice.left), border(slice.right), border(slice.top), border(slice.bottom)})};
    }
    return entry->second;
}

}  // namespace corvane
