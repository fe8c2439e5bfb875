/*
 * Collects quads and renderers as layers in drawing order, with the vertices of all quads in one
 * shared array.
 */
#include "engine/render/canvas_draw_list.h"

namespace corvane {

void CanvasDrawList::clear() {
    _layers.clear();
    _vertices.clear();
    _clip.reset();
}

std::span<QuadVertex> CanvasDrawList::addQuads(const Texture* texture, int count) {
    return addQuads(Surface{.texture = texture}, count);
}

std::span<QuadVertex> CanvasDrawList::addQuads(const Surface& surface, int count) {
    if (count <= 0) return {};
    Surface flat = surface;
    flat.doubleSided = true;
    // Must happen before the comparison below, as stored layers hold the adjusted surface.
    if (flat.blend == Blend::Opaque) flat.blend = Blend::Alpha;

    const auto first = static_cast<std::uint32_t>(_vertices.size());
    // Adding 2 quads and then 3 with the same surface and clip gives one layer of 20 vertices.
    if (_layers.empty() || _layers.back().renderer || _layers.back().surface != flat || _layers.back().clip != _clip) {
        _layers.push_back({.surface = flat, .clip = _clip, .firstVertex = first});
    }
    _layers.back().vertexCount += 4 * count;
    // Growing may move the array, which ends the use of spans handed out earlier.
    _vertices.resize(first + 4 * count);
    return std::span(_vertices).subspan(first);
}

void CanvasDrawList::addRenderer(Renderer& renderer) { _layers.push_back({.clip = _clip, .renderer = &renderer}); }

}  // namespace corvane
