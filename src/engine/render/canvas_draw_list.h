#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/render_queue.h"

namespace corvane {

class Camera;
class Renderer;

/// Flat layers drawn in the order they were added. Neighbours with one surface and clip share a draw call.
/// Keep a list between frames: clear() keeps its memory, and an unchanged list can be handed in again as it is.
class CanvasDrawList {
public:
    enum class Space {
        /// World units are screen pixels from the bottom-left corner, with z into the screen. No perspective.
        Screen,
        /// Seen through a camera.
        World,
    };

    struct Layer {
        Surface surface;
        std::optional<Rect> clip;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        /// Set for a layer that is a mesh or particles, which has no quads.
        Renderer* renderer = nullptr;
    };

    void clear();

    /// What is added from now on is cut to this rectangle, given in the space of the vertices.
    void setClip(std::optional<Rect> clip) { _clip = clip; }

    /// Room for `count` quads: four corners each, in order around the edge (repeat a corner for a triangle). Fill it
    /// before the next call. No texture means plain colour.
    std::span<QuadVertex> addQuads(const Texture* texture, int count);
    /// The same with the surface of a material.
    std::span<QuadVertex> addQuads(const Surface& surface, int count);
    /// A mesh or particles between the layers, at its place in the world; see Renderer::setDrawnByCanvas.
    void addRenderer(Renderer& renderer);

    std::span<const Layer> layers() const { return _layers; }
    std::span<const QuadVertex> vertices() const { return _vertices; }

    Space space = Space::Screen;
    /// Takes vertices and clips into the world. Renderers are there already.
    Mat4 toWorld = Mat4::identity();
    /// Applied after that, to renderers too: lets a Screen list stand anywhere in the world.
    Mat4 worldToScreen = Mat4::identity();
    /// The list is drawn over this camera's picture, and under later cameras. With none, a Screen list goes over all
    /// cameras, and a World list is drawn by each camera that sees `layer`.
    const Camera* camera = nullptr;
    int layer = 0;
    /// Whether things in the world can hide a World list.
    bool depthTest = false;

private:
    std::vector<Layer> _layers;
    std::vector<QuadVertex> _vertices;
    std::optional<Rect> _clip;
};

/// The lists of one frame, back to front. They must stay as they are until the frame is drawn.
using CanvasLists = std::vector<const CanvasDrawList*>;

}  // namespace corvane
