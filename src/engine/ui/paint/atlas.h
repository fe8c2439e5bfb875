#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/texture.h"
#include "engine/ui/text/font_library.h"

namespace corvane {

class Sprite;

/// The one texture that holds every sprite and glyph in use, each painted when first asked for.
class Atlas {
public:
    struct GlyphCell {
        Rect uv;
        Rect pixels;  ///< From the glyph's origin, with y up.
    };

    struct SpriteCell {
        Rect uv;
        Vec2 size;              ///< In pixels, with the margin.
        float margin = 0;       ///< The pixels on each side that lie outside the sprite's own size.
        bool isHollow = false;  ///< Nothing is painted between the borders.
    };

    Atlas();

    const Texture& texture() const { return *_texture; }
    /// A point that is plain white.
    Vec2 whiteUv() const { return _whiteUv; }
    const GlyphCell& glyph(Glyph glyph, float pixelSize, float outlinePixels);
    const SpriteCell& sprite(const Sprite& sprite, float density);

    /// Something did not fit and was left blank.
    bool isFull() const { return _isFull; }
    /// Drops everything, and grows if asked to; false when it cannot grow any more. Cells and the texture's size
    /// change.
    bool makeRoom(bool grow);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    void reset(int side);
    /// Gives the texture coordinates, with y down. The image must have a border of one pixel, which they leave out.
    Rect insert(const PixelImage& image);

    AssetRef<Texture> _texture;
    std::vector<Shelf> _shelves;
    std::unordered_map<std::uint64_t, GlyphCell> _glyphs;
    std::map<std::tuple<std::uint32_t, std::uint32_t, float>, SpriteCell> _sprites;
    Vec2 _whiteUv;
    bool _isFull = false;
};

}  // namespace corvane
