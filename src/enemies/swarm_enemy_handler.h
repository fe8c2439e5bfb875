#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Marks an enemy as one of a swarm for one life, with a skull above it and a size of its own.
class SwarmEnemyHandler : public Component {
public:
    /// A factor on the size that the enemy had before it was marked.
    void setSizeGrowth(float size);

private:
    void onCreate() override { _orginalScale = object().localScale(); }
    void onEnable() override;
    void onDisable() override;

    float _sizeGrowth = 1.2f;
    Ref<SceneObject> _skullSprite;
    Vec3 _orginalScale;
};

}  // namespace corvane
