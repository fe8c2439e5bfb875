#pragma once

#include <optional>

#include "enemies/boss/boss_action.h"

namespace corvane {

class BoxCollider;

/// The boss vanishes and reappears near the hero, on a spot that is marked and kept clear. A stop does not prevent it.
class TeleportAction : public BossAction {
public:
    static void describe(Type<TeleportAction>& type);

private:
    static constexpr const char* FloorTag = "Floor";

    void onStart() override;

    /// The nearest to the hero, starting straight ahead of him, where a box of that size has bare floor.
    std::optional<Vec3> findLandingPoint(Vec3 halfSize) const;
    Ref<BoxCollider> markLandingPoint(Vec3 point, Vec3 halfSize, float effectSize) const;
    Routine arrive(Ref<SceneObject> traveller, Vec3 point, Vec3 facedPoint, Ref<BoxCollider> placeholder);

    Ref<SceneObject> TeleportEffect;
    /// Has a box collider, and is turned so that its z axis points up.
    Ref<SceneObject> ColliderTeleportEffect;
    int MinDistanceFromPlayer = 0;
    int MaxDistanceFromPlayer = 0;
    float TeleportDelay = 0;
};

}  // namespace corvane
