#pragma once

#include <string>
#include <string_view>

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

    DebugGui() = default;
    DebugGui(const DebugGui&) = delete;
    /// Closes the scroll areas that are still open.
    ~DebugGui();

    /// Whether a button, text field or scroll area lies at a screen pixel, counted from the bottom left like a touch.
    /// These take their taps; fills and labels let them through.
    static bool covers(Vec2 pixel);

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

    /// Puts the next control without a rectangle beside the last one.
    void sameRow();

    /// `scroll` is read and written, so the caller keeps it between frames.
    void beginScroll(const Rect& area, Vec2& scroll, Vec2 contentSize = {});
    /// Takes up the rest of the screen.
    void beginScroll(Vec2& scroll);
    void endScroll();

    /// Of fills and text.
    Color color;
    float scale = 1;
    float fontSize = 16;

private:
    /// Styles the next control, and gives it an identity that does not depend on its caption.
    class Control;

    void moveTo(const Rect& area) const;
    void claimTaps() const;
    bool addButton(std::string_view caption, Vec2 size);
    bool editText(std::string& text, float width);
    void openScroll(Vec2 size, Vec2& scroll);

    int _openScrolls = 0;
};

}  // namespace corvane
