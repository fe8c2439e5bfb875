#pragma once

#include "engine/scene/component.h"

namespace corvane {

class HealthHandler;

/// Follows a boss and heals it, and falls when the boss is gone. It needs a chase mover and health, but no brain.
class HealingDroneAI : public Component {
public:
    static void describe(Type<HealingDroneAI>& type);

    void SetTarget(Ref<SceneObject> target);

private:
    void onLateUpdate() override;
    Routine heal();

    /// The beam, which is turned towards the patient.
    Ref<SceneObject> particlesTransform;
    Ref<HealthHandler> healingTarget;
    RoutineHandle healing;
};

}  // namespace corvane
