#pragma once

#include <span>
#include <vector>

#include "engine/render/merged_scenery.h"
#include "engine/scene/layers.h"

namespace corvane {

class Camera;
class Renderer;
class RenderQueue;
class View;

/// The enabled cameras and renderers of a run.
class RenderWorld {
public:
    void add(Renderer& renderer);
    void remove(Renderer& renderer);
    void add(Camera& camera) { _cameras.push_back(&camera); }
    void remove(Camera& camera) { std::erase(_cameras, &camera); }

    /// Oldest first.
    std::span<Camera* const> cameras() const { return _cameras; }
    void listCamerasInOrder(std::vector<const Camera*>& ordered) const;
    MergedScenery& scenery() { return _scenery; }

    void submitVisible(const View& view, LayerMask layers, RenderQueue& queue);

private:
    /// Without those that are merged into the scenery.
    std::vector<Renderer*> _renderers;
    std::vector<Camera*> _cameras;
    MergedScenery _scenery;
};

}  // namespace corvane
