#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// The little ship that hovers over the player's current planet.
class GalaxySpaceshipUIHandler : public Component {
public:
    static void describe(Type<GalaxySpaceshipUIHandler>& type);

    /// In the world. Zero hides the ship.
    void ForceSetPosition(Vec3 targetPosition);

private:
    void onEnable() override;

    Routine rockShip();
    Routine swayArm();

    Ref<SceneObject> ShipContainer;
    /// The ship hangs on it.
    Ref<SceneObject> RotationArm;
};

}  // namespace corvane
