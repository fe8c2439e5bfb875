#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace corvane {

/// Immediate-mode controls for developer overlays. Make one inside Component::onDebugGui, and nowhere else:
///
///     DebugGui gui;
///     if (gui.button({0, 0, 200, 80}, "Console")) _expand = !_expand;
///
/// Rectangles are in pixels from the TOP-left corner of the screen, or of the open scroll area's content, times
/// `scale`. Controls without a rectangle go one below the other.
class DebugGui {
public:
    enum class Align { TopLeft, MiddleLeft, Center };
    /// Which scroll bars a scroll area shows. The horizontal one comes only when the content is wider.
    enum class Bars { AsNeeded, AlwaysVertical };

    DebugGui() = default;
    DebugGui(const DebugGui&) = delete;
    /// Closes the areas and scroll areas that are still open.
    ~DebugGui();

    /// Whether a button, text field or scroll area lies at a screen pixel, counted from the bottom left like a touch.
    /// These take their taps; fills and labels let them through.
    static bool covers(Vec2 pixel);
    /// The centre of the button with that caption in the last pass, counted like `covers`; for play scripts.
    static std::optional<Vec2> buttonCentre(std::string_view caption);

    void fill(const Rect& area);
    void label(const Rect& area, std::string_view text, Align align = Align::TopLeft);
    void label(std::string_view text);

    /// True in the frame in which it is released.
    bool button(const Rect& area, std::string_view caption);
    /// A width of 0 fits the caption; a negative one leaves that much of the row free.
    bool button(std::string_view caption, float width = 0);

    /// True when the text was changed.
    bool textField(const Rect& area, std::string& text);
    bool textField(std::string& text);

    /// Many lines to read, scrolled within the area. What is typed into it is not kept.
    void textArea(const Rect& area, std::string_view text);

    /// Puts the next control without a rectangle beside the last one.
    void sameRow();

    /// Controls without a rectangle go one below the other inside it. It takes no taps of its own.
    void beginArea(const Rect& area);
    void endArea();

    /// `scroll` is read and written, so the caller keeps it between frames.
    void beginScroll(const Rect& area, Vec2& scroll, Vec2 contentSize = {}, Bars bars = Bars::AsNeeded);
    /// Takes up the rest of the screen, or of the open area.
    void beginScroll(Vec2& scroll, Bars bars = Bars::AsNeeded);
    void endScroll();

    /// Of fills and text.
    Color color;
    float scale = 1;
    float fontSize = 16;
    /// Of labels with a rectangle, drawn twice, a pixel apart.
    bool bold = false;

private:
    /// Styles the next control, and gives it an identity that does not depend on its caption.
    class Control;

    void moveTo(const Rect& area) const;
    void claimTaps() const;
    bool addButton(std::string_view caption, Vec2 size);
    bool editText(std::string& text, float width);
    void openScroll(Vec2 size, Vec2& scroll, Bars bars);
    /// Closes the innermost area or scroll area.
    void closeChild();

    /// The areas (false) and scroll areas (true) that are open, innermost last.
    std::vector<bool> _openChildren;
    int _openScrolls = 0;
};

}  // namespace corvane
