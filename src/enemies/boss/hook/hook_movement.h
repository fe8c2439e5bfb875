#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace corvane {

class BoxCollider;
class LineRenderer;

/// A pooled grappling line that snakes out from a boss and back, with a trigger at its tip. It turns back early at
/// anything but enemies and bullets.
class HookMovement : public Component {
public:
    /// These are refused, with a warning, while the line is out.
    void SetSpreadingDistance(float distance) { setWhileIdle(spreadingDistance, distance); }
    void SetSpreadingDuration(float duration) { setWhileIdle(spreadingDuration, duration); }
    void SetShrinkingDuration(float duration) { setWhileIdle(shrinkingDuration, duration); }
    /// The number of points that the line still has when it is put away.
    void SetGrabDistance(float distance) { setWhileIdle(grabDistance, distance); }

    /// `direction` is level and of length 1. Drops the listeners of the last throw.
    void StartSpreading(Ref<SceneObject> thrower, Vec3 direction);

    /// At most once for each throw.
    Event<Ref<LineRenderer>> OnPlayerGrab;

private:
    void onCreate() override;
    void onPhysicsStep() override { place(); }
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;

    void setWhileIdle(float& setting, float value) const;
    void place();
    void spread();
    void startShrinking();
    void shrink();

    float spreadingDistance = 0;
    float spreadingDuration = 0;
    float shrinkingDuration = 0;
    float grabDistance = 0;

    Ref<LineRenderer> lineRenderer;
    Ref<BoxCollider> boxCollider;
    Ref<SceneObject> parent;
    Vec3 movementVector;
    /// The line's points when it turned back, and when it will be put away.
    int endNum = 0;
    int stopNum = 0;
    bool isSpreading = false;
    bool isShrinking = false;
    bool isPulling = false;
    float startTimestamp = 0;
};

}  // namespace corvane
