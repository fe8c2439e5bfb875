#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Promises that the meshes on this object and below it stay as they are. They are merged into chunks, cost nothing
/// per frame and throw true, soft shadows. Posed and see-through meshes are left alone.
///
/// A broken promise is safe but slow: a merged mesh that moves, hides or changes is drawn by itself from then on, at
/// the price of merging everything again.
class StaticScenery : public Component {
public:
    /// Call it again after adding to the subtree. The merge itself waits for the next frame that is drawn.
    static void mark(SceneObject& root);

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace corvane
