/*
 * Turns spans into a flat list of pieces once, then breaks that list into lines for a given width
 * and scale. The constructor shapes characters and places pictures, storing unscaled advances and
 * where a line may start. fit() tries smaller and smaller scales through arrange(), which asks
 * endOfLine() for one line after another. These later steps only read the pieces, so one layout
 * can be arranged for many widths.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace corvane {
namespace {

// Fractions of the font size. The baseline is placed so that capitals are centred in their line.
constexpr float kLineHeight = 1.2f;
constexpr float kCapitalCentre = 0.325f;
constexpr float kPictureAdvance = 1.15f;

constexpr float kFitStep = 0.04f;
/// A line breaks at a space rather than inside a Thai word when that leaves it at least this full.
constexpr float kFullEnoughForASpace = 0.5f;
constexpr float kTolerance = 0.01f;
/// The narrow no-break space, which French puts before ! ? and ;, as a share of a word space: about what the fonts
/// that have one give it.
constexpr float kNarrowSpaceShare = 0.6f;

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\u200B'; }
/// Spaces that hold the words on either side together, as French puts before its ! ? : ; and inside « ».
bool isNoBreakSpace(char32_t c) { return c == U'\u00A0' || c == U'\u202F'; }
bool isThai(char32_t c) { return c >= 0x0E01 && c <= 0x0E5B; }

/// Chinese and Japanese, whose lines may break between any two characters. Korean has spaces.
bool isIdeographic(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }

// The order of the tests matters. No-break spaces overrule the rest, and a space stays on the line
// that it ends. After a space only the four marks listed there prevent a break; the longer lists
// count where no space stands between.
bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverStartsLine = U"、。，．！？：；）」』】ー…ゃゅょっャュョッ.,!?:;)%ะาำๆฯ";
    constexpr std::u32string_view kNeverEndsLine = U"（「『【(เแโใไั";
    if (isNoBreakSpace(before) || isNoBreakSpace(after)) return false;
    if (isSpace(after)) return false;
    if (isSpace(before)) return std::u32string_view(U"!?:;").find(after) == std::u32string_view::npos;
    if (kNeverStartsLine.find(after) != std::u32string_view::npos) return false;
    if (kNeverEndsLine.find(before) != std::u32string_view::npos) return false;
    // A hyphen allows a break before a letter but not before a digit, so "well-known" may break
    // and "-5" stays whole.
    return isIdeographic(before) || isIdeographic(after) || (isThai(before) && isThai(after)) ||
           (before == U'-' && after > U'9');
}

}  // namespace

TextLayout::TextLayout(FontLibrary& fonts, std::vector<TextSpan> source, const Style& baseStyle)
    : style(baseStyle), allSpans(std::move(source)) {
    // Carries the last character across spans, so that the rules for breaks also hold where a tag
    // splits a text.
    char32_t previous = 0;
    for (std::size_t span = 0; span < allSpans.size(); ++span) {
        if (allSpans[span].kind == TextSpan::Kind::Characters) {
            addCharacters(fonts, span, previous);
        } else {
            addPicture(fonts, span, previous);
            previous = 0;
        }
    }
}

void TextLayout::addCharacters(FontLibrary& fonts, std::size_t span, char32_t& previous) {
    const std::u32string characters = toCharacters(allSpans[span].content);
    const float size = allSpans[span].size.value_or(style.size);
    // Controls and no-break spaces are shaped as the word space of the face around them, which need not have
    // glyphs of their own for them.
    const auto shownAs = [](char32_t c) { return c < U' ' || isNoBreakSpace(c) ? U' ' : c; };
    const auto faceAt = [&](std::size_t i) {
        return fonts.faceFor(shownAs(characters[i]), style.bold || allSpans[span].bold).value_or(0);
    };

    // A run ends where the face changes, since shaping handles one face at a time. Characters that
    // no face has use face 0.
    for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        const std::uint8_t face = faceAt(begin);
        for (end = begin + 1; end < characters.size() && faceAt(end) == face;) ++end;
        std::u32string run = characters.substr(begin, end - begin);
        std::ranges::transform(run, run.begin(), shownAs);

        std::size_t lastCluster = std::u32string::npos;
        for (const ShapedGlyph& shaped : fonts.shape(face, run)) {
            const std::size_t index = begin + shaped.character;
            const char32_t character = characters[index];
            // When one character yields several glyphs, only the first may start a line, or a mark
            // could be cut off from its letter.
            const bool startsCluster = std::exchange(lastCluster, index) != index;
            if (character == U'\r') continue;

            Piece piece{.glyph = shaped.glyph, .span = span, .size = size, .offset = shaped.offset * size};
            if (character == U'\n') piece.role = Piece::Role::LineFeed;
            if (isSpace(character) || isNoBreakSpace(character)) piece.role = Piece::Role::Space;
            const char32_t before = index ? characters[index - 1] : previous;
            piece.mayStartLine = startsCluster && mayBreakBetween(before, character);
            piece.insideWord = piece.mayStartLine && isThai(before) && isThai(character);
            // Thai marks hang from the letter before them and must not be pushed away from it.
            const float advance = shaped.advance * (character == U'\u202F' ? kNarrowSpaceShare : 1);
            piece.advance = (advance + (isThai(character) ? 0 : style.letterSpacing)) * size;
            allPieces.push_back(piece);
        }
    }
    if (!characters.empty()) previous = characters.back();
}

void TextLayout::addPicture(FontLibrary& fonts, std::size_t span, char32_t previous) {
    const TextSpan& source = allSpans[span];
    const float size = source.size.value_or(style.size);
    Piece piece{.span = span, .size = size, .advance = kPictureAdvance * size};
    // A picture starts a line only after an ordinary space. No-break spaces have the same role,
    // hence the look at `previous`.
    piece.mayStartLine = !allPieces.empty() && allPieces.back().role == Piece::Role::Space && !isNoBreakSpace(previous);
    piece.offset = Vec2{kPictureAdvance / 2, kCapitalCentre} * size;
    if (source.kind == TextSpan::Kind::Icon) {
        const std::optional<Glyph> icon = fonts.icon(source.content);
        if (!icon) return Log::warning("The icon font has no icon named " + source.content);
        piece.glyph = *icon;
        // A sprite's offset is its centre, an icon's the pen position that puts its centre there.
        // At size 40 the centre is (23, 13) and the icon's pen (3, -2).
        piece.offset -= Vec2{0.5f, FontLibrary::kIconCentre} * size;
    }
    allPieces.push_back(piece);
}

std::size_t TextLayout::endOfLine(std::size_t begin, float width, bool& splitsWord) const {
    float pen = 0;
    std::size_t lastBreak = begin;
    std::size_t lastSpaceBreak = begin;
    float penAtSpaceBreak = 0;
    for (std::size_t i = begin; i < allPieces.size(); ++i) {
        const Piece& piece = allPieces[i];
        if (piece.role == Piece::Role::LineFeed) return i + 1;
        if (piece.mayStartLine) lastBreak = i;
        if (piece.mayStartLine && !piece.insideWord) {
            lastSpaceBreak = i;
            penAtSpaceBreak = pen;
        }
        pen += piece.advance;
        // Spaces may hang over the end, and marks without width cause no break. The first piece is
        // accepted at any width, so arrange() always moves on.
        if (piece.role == Piece::Role::Ink && piece.advance > 0 && i > begin && pen > width + kTolerance) {
            // At width 100, a space break at 60 wins over a break inside a Thai word at 95, but
            // one at 40 does not.
            if (lastSpaceBreak > begin && penAtSpaceBreak >= width * kFullEnoughForASpace) return lastSpaceBreak;
            if (lastBreak > begin) return lastBreak;
            splitsWord = true;
            return i;
        }
    }
    return allPieces.size();
}

TextLayout::Block TextLayout::arrange(float width, float scale) const {
    Block block{.scale = scale};
    float top = 0;
    for (std::size_t begin = 0; begin < allPieces.size();) {
        // Advances are unscaled, so the width is divided instead: 300 at a scale of 0.5 holds 600.
        Line line{begin, endOfLine(begin, width / scale, block.splitsWord)};
        float pen = 0;
        float largest = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            pen += allPieces[i].advance * scale;
            // Line feeds count too, so an empty line keeps its height.
            largest = std::max(largest, allPieces[i].size * scale);
            if (allPieces[i].role == Piece::Role::Ink) line.width = pen;
        }
        line.baseline = top + (kLineHeight / 2 + kCapitalCentre) * largest;
        // Line spacing is not added below the last line: two lines of size 10 at a spacing of 1.5
        // take 18 + 12 = 30.
        block.size = {std::max(block.size.x, line.width), top + kLineHeight * largest};
        top += kLineHeight * largest * style.lineSpacing;
        block.lines.push_back(line);
        begin = line.end;
    }
    return block;
}

TextLayout::Block TextLayout::fit(Vec2 box, bool wrap, float minScale) const {
    // With a minimum of 0.9 the scales are 1, 0.96, 0.92 and 0.9, and the last is returned whether
    // it fits or not. Lines are broken anew each time, since smaller text gets more on a line.
    for (float scale = 1;; scale = std::max(minScale, scale - kFitStep)) {
        Block block = arrange(wrap ? box.x : kInfinity, scale);
        const bool fits = !block.splitsWord && block.size.x <= box.x + kTolerance && block.size.y <= box.y + kTolerance;
        if (fits || scale <= minScale) return block;
    }
}

}  // namespace corvane
