#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// On a pickup's template: scatters copies of it in a ring.
class CollectibleSpawn : public Component {
public:
    static void describe(Type<CollectibleSpawn>& type);

    void spawnCollectibles(Ref<SceneObject> container, Vec3 centre) const;

private:
    int minSpawnCount = 1;
    int maxSpawnCount = 1;
    float minDistance = 0;
    float maxDistance = 0;
};

}  // namespace corvane
