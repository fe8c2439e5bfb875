/*
 * Keeps the list of enabled renderers and passes those a view can see to the queue. Each renderer
 * stores its own place in the list, so adding and removing take constant time, but removal changes
 * the order.
 */
#include "engine/render/render_world.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"

namespace corvane {

namespace {

/// Halos, swinging limbs and shadows reach beyond a renderer's bounds.
Bounds withMargin(Bounds bounds) {
    constexpr float kMargin = 0.5f;
    // Half-extents (1, 2, 1) grow by 2.5 on each axis to (3.5, 4.5, 3.5), so tall things get more
    // room.
    bounds.extents += Vec3::one() * (kMargin + bounds.extents.y);
    return bounds;
}

}  // namespace

void RenderWorld::add(Renderer& renderer) {
    if (renderer._worldIndex >= 0) return;
    renderer._worldIndex = static_cast<int>(_renderers.size());
    _renderers.push_back(&renderer);
}

void RenderWorld::remove(Renderer& renderer) {
    if (renderer._worldIndex < 0) return;
    _renderers.back()->_worldIndex = renderer._worldIndex;
    _renderers[renderer._worldIndex] = _renderers.back();
    _renderers.pop_back();
    // Has to come last: when the renderer is itself the last in the list, the lines above write
    // its old index back.
    renderer._worldIndex = -1;
}

void RenderWorld::listCamerasInOrder(std::vector<const Camera*>& ordered) const {
    ordered.clear();
    for (const Camera* camera : _cameras) {
        // Inserting after equal depths keeps cameras of the same depth in the order they were
        // added.
        ordered.insert(std::ranges::upper_bound(ordered, camera->depth, {}, &Camera::depth), camera);
    }
}

void RenderWorld::submitVisible(const View& view, LayerMask layers, RenderQueue& queue) {
    _scenery.submitVisible(view, layers, queue);
    for (Renderer* renderer : _renderers) {
        if (renderer->isDrawnByCanvas() || !layers.contains(renderer->object().layer())) continue;
        if (view.sees(withMargin(renderer->bounds()))) renderer->submit(queue);
    }
    if (layers.contains(0)) DebugLines::submit(queue);
}

}  // namespace corvane
