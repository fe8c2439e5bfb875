#pragma once

#include "engine/scene/component.h"

namespace corvane {

class MovementHandler;

/// A leash for one life: an enemy that falls too far behind the hero is removed, which counts as no kill.
class SpawnedEnemyHandler : public Component {
public:
    static void describe(Type<SpawnedEnemyHandler>& type);

    float maxDistanceToPlayer = 27.5f;
    /// The enemy hurries while it is far out of sight.
    bool movementHack = false;

private:
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

    void removeEnemy();

    Ref<SceneObject> _player;
    Ref<MovementHandler> _movementHandler;
    float _baseMovementSpeed = 0;
};

}  // namespace corvane
