#pragma once

#include <memory>
#include <vector>

#include "engine/render/canvas_draw_list.h"
#include "engine/ui/canvas.h"

namespace corvane {

class Atlas;
class Graphic;

/// The enabled canvases: keeps them fitted to the screen, and knows the one order in which they are drawn and tapped.
class CanvasSet : public Tracked {
public:
    CanvasSet();
    ~CanvasSet() override;

    void add(Canvas& canvas) { canvases.push_back(&canvas); }
    void remove(Canvas& canvas) { std::erase(canvases, &canvas); }

    /// Follows a resized window or a moved camera.
    void fitScreens();

    /// The topmost graphic that blocks taps at a screen pixel.
    Ref<Graphic> graphicAt(Vec2 pixel);

    /// Builds this frame's draw lists, back to front. They last until the next call.
    void collect(CanvasLists& result);

private:
    /// A root canvas, or a nested one with an order of its own.
    struct Sheet {
        const Canvas* canvas;
        const Canvas* root;

        /// The depth of its camera, then its own order.
        std::pair<float, int> rank() const;
    };

    /// The list lasts until the next call.
    const std::vector<Sheet>& sheetsBackToFront();
    /// Gives the number of lists filled.
    std::size_t fillLists();

    std::vector<Canvas*> canvases;
    std::vector<Sheet> sheets;
    std::vector<CanvasDrawList> lists;
    std::vector<Ref<Renderer>> borrowedRenderers;
    std::unique_ptr<Atlas> atlas;
};

}  // namespace corvane
