/*
 * Lays out a text lazily and paints it as glyphs and sprites. A change of text or markup drops the
 * cached shaping, and the next measurement or drawing rebuilds it through shaped(). Breaking into
 * lines is a second step, which draw() repeats only when the rectangle's size or the shaping has
 * changed; the measuring methods break lines afresh and leave the stored block alone. drawPieces()
 * and drawCaret() read that block, so draw() must refresh it first.
 */
#include "engine/ui/text.h"

#include "engine/core/run_state.h"
#include "engine/data/content.h"
#include "engine/scene/describe.h"
#include "engine/ui/layout_queue.h"
#include "engine/ui/paint/ui_painter.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/text_layout.h"

namespace corvane {
namespace {

constexpr float kCaretBlinkSeconds = 1;
/// From the end of the last line's baseline, in font sizes.
constexpr Rect kCaretShape{0.05f, -0.2f, 0.08f, 1.05f};
constexpr float kInlineSpriteSize = 1.1f;
/// As the layout's own, for sizes that are sums of many advances.
constexpr float kFitTolerance = 0.01f;

}  // namespace

struct Text::Shaped {
    /// Where a line's baseline starts, in a rectangle whose text is aligned so.
    Vec2 startOf(const TextLayout::Line& line, const Rect& area, const Alignment& alignment) const {
        // Each line is aligned sideways by its own width, but vertically the block is placed as a
        // whole. Y points up, and baselines are measured down from the block's top.
        return {alignment.place({line.width, 0}, area).x, alignment.place(block.size, area).yMax() - line.baseline};
    }

    TextLayout layout;
    /// One for each span, set for those that are sprites.
    std::vector<AssetRef<Sprite>> sprites;
    /// The lines, and the size of the rectangle that they were broken for.
    TextLayout::Block block;
    std::optional<Vec2> blockArea;
};

Text::Text() { blocksTaps = false; }
// Defined here because unique_ptr needs the complete Shaped to delete it.
Text::~Text() = default;

void Text::describe(Type<Text>& type) {
    type.base<Graphic>();
    DESCRIBE_FIELDS(type, _text, _size, _bold, _align, _wrap, _fit, _minSize, _letterSpacing, _lineSpacing, _outline,
                    _outlineColor, _markup);
    DESCRIBE_METHODS(type, setText);
}

void Text::setText(std::string value) {
    if (value == _text) return;
    _text = std::move(value);
    noteChange();
}

void Text::setMarkup(bool on) {
    if (std::exchange(_markup, on) != on) noteChange();
}

void Text::noteChange() {
    _shaped.reset();
    ++runState<LayoutQueue>().textsReshaped;
    if (!isActiveAndEnabled()) return;
    LayoutQueue::add(object());
    runState<LayoutQueue>().noteShown(*this);
}

Text::Shaped& Text::shaped() const {
    if (_shaped) return *_shaped;
    _shaped = std::make_unique<Shaped>();
    _shaped->layout =
        TextLayout(runState<FontLibrary>(), _markup ? parseMarkup(_text) : std::vector{TextSpan{.content = _text}},
                   {_size, _bold, _letterSpacing, _lineSpacing});
    for (const TextSpan& span : _shaped->layout.spans()) {
        const bool isSprite = span.kind == TextSpan::Kind::Sprite && Content::isValidPath(span.content);
        // Pushed for every span, null or not, because pieces index this list by span number. A
        // sprite without a valid path still takes up its width but draws nothing.
        _shaped->sprites.push_back(isSprite ? Resources::load<Sprite>(span.content) : nullptr);
    }
    return *_shaped;
}

Vec2 Text::preferredSize() const {
    const TextLayout& layout = shaped().layout;
    const Vec2 unbroken = layout.arrange(kInfinity).size;
    // A text 500 wide and 38.4 high on one line, which needs two lines in a rectangle 300 wide,
    // prefers 500 by 76.8 at a line spacing of 1.
    return _wrap && unbroken.x > uiRect().width() ? unbroken.withY(layout.arrange(uiRect().width()).size.y) : unbroken;
}

bool Text::fitsItsRect() const {
    const Vec2 area = uiRect().size();
    // The lowest scale is the minimum size as a share of the font size, 18 / 32 = 0.5625 by
    // default. The min() keeps a minimum above the font size from enlarging the text.
    const TextLayout::Block block = shaped().layout.fit(area, _wrap, _fit ? std::min(1.f, _minSize / _size) : 1);
    // The block may be the smallest one allowed and still too large, so it is checked again here.
    return !block.splitsWord && block.size.x <= area.x + kFitTolerance && block.size.y <= area.y + kFitTolerance;
}

Rect Text::drawnArea() const {
    const Rect area = uiRect().rect();
    const TextLayout::Block block = shaped().layout.fit(area.size(), _wrap, _fit ? std::min(1.f, _minSize / _size) : 1);
    return _align.place(block.size, area);
}

void Text::draw(UiPainter& painter) {
    const Rect area = uiRect().rect();
    Shaped& content = shaped();
    if (content.blockArea != area.size()) {
        content.blockArea = area.size();
        content.block = content.layout.fit(area.size(), _wrap, _fit ? std::min(1.f, _minSize / _size) : 1);
    }

    // The whole outline goes first, so that no letter's outline covers its neighbour's fill.
    if (_outline > 0) drawPieces(painter, area, true);
    drawPieces(painter, area, false);
    if (_showsCaret && repeat(Time::realNow(), kCaretBlinkSeconds) < kCaretBlinkSeconds / 2) drawCaret(painter, area);
}

void Text::drawPieces(UiPainter& painter, const Rect& area, bool asOutline) const {
    const Shaped& content = shaped();
    const float scale = content.block.scale;
    for (const TextLayout::Line& line : content.block.lines) {
        Vec2 pen = content.startOf(line, area, _align);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const TextLayout::Piece& piece = content.layout.pieces()[i];
            const TextSpan& span = content.layout.spans()[piece.span];
            const Vec2 origin = pen + piece.offset * scale;
            const float size = piece.size * scale;
            // The pen moves on before the role is checked, since spaces have width too. A piece's
            // offset shifts only its own drawing.
            pen.x += piece.advance * scale;
            if (piece.role != TextLayout::Piece::Role::Ink) continue;

            if (span.kind != TextSpan::Kind::Sprite) {
                // A tag's colour keeps its own alpha, which alpha() then scales: 0.5 under an
                // alpha() of 0.5 gives 0.25.
                const Color own = asOutline ? _outlineColor : span.color.value_or(color().withAlpha(1));
                painter.glyph(piece.glyph, origin, size, own.withAlpha(own.a * alpha()), asOutline ? _outline : 0);
            } else if (const AssetRef<Sprite>& sprite = content.sprites[piece.span]; sprite && !asOutline) {
                painter.sprite(*sprite, Rect{origin.x, origin.y, 0, 0}.expanded(size * kInlineSpriteSize / 2),
                               Color::white().withAlpha(alpha()));
            }
        }
    }
}

void Text::drawCaret(UiPainter& painter, const Rect& area) const {
    const Shaped& content = shaped();
    const float size = _size * content.block.scale;
    Rect bar = _align.place(kCaretShape.size() * size, area);
    if (!content.block.lines.empty()) {
        const TextLayout::Line& line = content.block.lines.back();
        Vec2 corner = content.startOf(line, area, _align) + kCaretShape.min() * size;
        // Sums every advance, because line.width leaves out trailing spaces and the caret must
        // move when one is typed.
        for (std::size_t i = line.begin; i < line.end; ++i) {
            corner.x += content.layout.pieces()[i].advance * content.block.scale;
        }
        bar = {corner.x, corner.y, bar.width, bar.height};
    }
    painter.box(bar, color());
}

}  // namespace corvane
