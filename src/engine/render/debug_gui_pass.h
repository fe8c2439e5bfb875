#pragma once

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

private:
    void feedInput();
    void fillDrawList(const ImDrawData& drawn);

    ImGuiContext* _context;
    Texture _font;
    CanvasDrawList _drawList;
    std::vector<Rect> _claimedAreas;
    int _controlCount = 0;
};

}  // namespace corvane
