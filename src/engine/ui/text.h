#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/placement.h"

namespace corvane {

/// Shows a text as it stands, with the tags of text/markup.h. It blocks no taps unless told to.
class Text : public Graphic, public Measurable {
public:
    static void describe(Type<Text>& type);

    Text();
    ~Text() override;

    const std::string& text() const { return _text; }
    /// Costs nothing when the text is the same, and little until it is drawn or measured.
    void setText(std::string value);

    float fontSize() const { return _size; }
    void setAlignment(Alignment alignment) { _align = alignment; }
    /// With markup off, tags are shown as they are: for what players have typed.
    void setMarkup(bool on);
    /// A blinking bar after the last character.
    void setCaretShown(bool shown) { _showsCaret = shown; }

    /// The width on unbroken lines, and the height at the rectangle's present width.
    Vec2 preferredSize() const override;
    /// Whether all of the text fits its rectangle, shrunk no further than it may be, without breaking a word.
    bool fitsItsRect() const;
    /// Where the lines are drawn, in the rectangle's own coordinates: beyond it where they do not fit.
    Rect drawnArea() const;

    void draw(UiPainter& painter) override;

private:
    struct Shaped;

    void onEnable() override { noteChange(); }

    void noteChange();
    Shaped& shaped() const;
    void drawPieces(UiPainter& painter, const Rect& area, bool asOutline) const;
    void drawCaret(UiPainter& painter, const Rect& area) const;

    std::string _text;
    float _size = 32;
    bool _bold = false;
    Alignment _align;
    bool _wrap = true;
    /// Shrinks a text that is too large for its rectangle, but not below `_minSize`.
    bool _fit = false;
    float _minSize = 18;
    float _letterSpacing = 0;
    float _lineSpacing = 1;
    float _outline = 0;
    Color _outlineColor = Color::fromRgb(0x070B1A);
    bool _markup = true;
    bool _showsCaret = false;
    mutable std::unique_ptr<Shaped> _shaped;
};

}  // namespace corvane
