#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/canvas_draw_list.h"
#include "engine/render/texture.h"

struct ImDrawData;
struct ImGuiContext;

namespace corvane {

/// Runs the components' onDebugGui with this frame's input, and turns what they drew into a canvas list. It needs no
/// graphics context, so debug buttons work in headless runs too.
class DebugGuiPass {
public:
    DebugGuiPass();
    DebugGuiPass(const DebugGuiPass&) = delete;
    ~DebugGuiPass();

    void run();
    const CanvasDrawList& drawList() const { return _drawList; }
    int nextControlId() { return ++_controlCount; }

    /// Keeps taps on the control that was just made from reaching the game, until the next run.
    void claimLastControl();
    bool covers(Vec2 pixel) const;
    /// Remembers where the button that was just made lies, by its caption.
    void noteLastButton(std::string_view caption);
    /// Of the last run; the first of several with that caption.
    std::optional<Vec2> buttonCentre(std::string_view caption) const;

private:
    void feedInput();
    void fillDrawList(const ImDrawData& drawn);
    /// The last control, in screen pixels from the bottom left.
    static Rect lastControlArea();

    ImGuiContext* _context;
    Texture _font;
    CanvasDrawList _drawList;
    std::vector<Rect> _claimedAreas;
    std::vector<std::pair<std::string, Rect>> _buttons;
    int _controlCount = 0;
};

}  // namespace corvane
