#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/ground_shadow_map.h"
#include "engine/render/scenery_chunks.h"
#include "engine/scene/layers.h"

namespace corvane {

class MeshRenderer;
class SceneObject;
class View;

/// Draws everything below a StaticScenery component, from chunks that it merges when they are first looked at.
class MergedScenery {
public:
    void addRoot(SceneObject& root);
    void removeRoot(SceneObject& root);
    void invalidate() { _isCurrent = false; }

    void submitVisible(const View& view, LayerMask layers, RenderQueue& queue);

private:
    void merge();
    void releaseMembers();
    static bool canMerge(const MeshRenderer& renderer);

    std::vector<Ref<SceneObject>> _roots;
    std::vector<Ref<MeshRenderer>> _members;
    std::vector<std::unique_ptr<SceneryChunk>> _chunks;
    std::optional<GroundShadowMap> _shadows;
    bool _isCurrent = true;
};

}  // namespace corvane
