#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vector.h"

namespace corvane {

/// One outline in one of the library's faces.
struct Glyph {
    std::uint8_t face = 0;
    std::uint16_t index = 0;
};

/// A glyph placed by shaping. Lengths are fractions of the font size.
struct ShapedGlyph {
    Glyph glyph;
    std::size_t character = 0;  ///< Index of the first character that it stands for.
    float advance = 0;
    Vec2 offset;
};

/// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  ///< From the pen to the first column.
    int top = 0;   ///< From the baseline up to the first row.
    std::vector<std::uint8_t> coverage;
};

/// The game's typeface, its fallbacks for other scripts and the icon font. Faces are opened on first use.
class FontLibrary {
public:
    /// The icon font draws in a square of one font size, whose centre is this far above the baseline.
    static constexpr float kIconCentre = 0.375f;

    FontLibrary();
    ~FontLibrary();

    /// The first face that can draw the character, among those of Chinese, Japanese and Korean the preferred one.
    std::optional<std::uint8_t> faceFor(char32_t character, bool bold);
    /// "SC" (the first), "TC", "HK", "JP" or "KR": whose forms of the shared ideographs texts laid out from now on
    /// take.
    void preferCjk(std::string_view region);
    std::optional<Glyph> icon(std::string_view name);
    std::vector<std::string> iconNames();
    std::vector<ShapedGlyph> shape(std::uint8_t face, std::u32string_view characters);

    /// Draws a glyph at a font size of `pixelSize`, grown on all sides by `outline` pixels.
    GlyphBitmap rasterise(Glyph glyph, float pixelSize, float outline = 0);

private:
    struct Faces;
    std::unique_ptr<Faces> faces;
    std::uint8_t cjkChoice = 0;
};

}  // namespace corvane
