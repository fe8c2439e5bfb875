#pragma once

#include <vector>

#include "engine/ui/text/font_library.h"
#include "engine/ui/text/markup.h"

namespace corvane {

/// A text turned into glyphs once, which can then be broken into lines at any width and scale.
/// Lengths are canvas units, with y up.
class TextLayout {
public:
    struct Style {
        float size = 0;
        bool bold = false;
        float letterSpacing = 0;  ///< As a fraction of the font size.
        float lineSpacing = 1;
    };

    /// A glyph or an inline sprite.
    struct Piece {
        enum class Role { Ink, Space, LineFeed };

        Role role = Role::Ink;
        bool mayStartLine = false;
        /// Between two Thai letters, which may be inside a word: a line breaks there only when no space would do.
        bool insideWord = false;
        Glyph glyph;
        std::size_t span = 0;
        float size = 0;
        float advance = 0;
        Vec2 offset;  ///< From the pen to a glyph's origin or a sprite's centre.
    };

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;     ///< Without trailing spaces.
        float baseline = 0;  ///< Below the top of the text.
    };

    struct Block {
        std::vector<Line> lines;
        Vec2 size;
        float scale = 1;
        bool splitsWord = false;
    };

    TextLayout() = default;
    TextLayout(FontLibrary& fonts, std::vector<TextSpan> source, const Style& baseStyle);

    const std::vector<TextSpan>& spans() const { return allSpans; }
    const std::vector<Piece>& pieces() const { return allPieces; }

    /// Breaks the text, scaled by `scale`, into lines no wider than `width`.
    Block arrange(float width, float scale = 1) const;

    /// The largest arrangement, down to `minScale`, that stays inside `box` with its words whole.
    Block fit(Vec2 box, bool wrap, float minScale) const;

private:
    void addCharacters(FontLibrary& fonts, std::size_t span, char32_t& previous);
    void addPicture(FontLibrary& fonts, std::size_t span, char32_t previous);
    std::size_t endOfLine(std::size_t begin, float width, bool& splitsWord) const;

    Style style;
    std::vector<TextSpan> allSpans;
    std::vector<Piece> allPieces;
};

}  // namespace corvane
