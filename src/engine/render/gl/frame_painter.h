#pragma once

#include <optional>
#include <vector>

#include "engine/render/canvas_draw_list.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/gl/queue_painter.h"
#include "engine/render/view.h"

namespace corvane {

/// Paints cameras, their post effects and the canvases, in order.
class FramePainter {
public:
    /// Paints every enabled camera, then the canvases that belong to none. Returns the screen's picture.
    const GlTarget& paintFrame(const CanvasLists& canvases, bool smoothEdges);
    void paintToTexture(const Camera& camera, const CanvasLists& canvases);

    GlDevice& device() { return _device; }

private:
    void paintCamera(const Camera& camera, const CanvasLists& canvases);
    void paintPostEffect(const Camera& camera);
    void paintCanvas(const CanvasDrawList& canvas, const View& view);
    void paintScreenCanvas(const CanvasDrawList& canvas);
    void paintCanvasRenderers(std::span<const CanvasDrawList::Layer> layers, const View& view, bool amongWorld);
    void beginTarget(const GlTarget& target);
    void useView(const View& view, const Mat4& toWorld = Mat4::identity());
    void clipTo(const std::optional<Rect>& clip, const Mat4& toClipSpace) const;

    GlDevice _device;
    RenderQueue _queue;
    QueuePainter _queuePainter{_device};
    std::optional<GlTarget> _screen;
    std::vector<const Camera*> _cameras;
    Vec2 _targetSize;
    /// See paintCanvasRenderers().
    int _freeDepthSlices = 0;
};

}  // namespace corvane
