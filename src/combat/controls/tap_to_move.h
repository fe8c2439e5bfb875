#pragma once

#include "combat/movement/movement_handler.h"
#include "engine/core/geometry.h"
#include "engine/scene/layers.h"

namespace corvane {

class AttackHandler;
class Camera;
class HealthHandler;
class JoystickHandler;
class RigidBody;
class ThirdPersonCharacter;
struct Touch;

/// The hero's mover under all three control schemes: it reads taps and the stick, and drives the motor.
class TapToMove : public MovementHandler {
public:
    static void describe(Type<TapToMove>& type);

    bool hasReachedTarget() const override;
    bool hasTarget() const override { return movementVector.has_value(); }
    void setTarget(Ref<SceneObject> target) override;
    void setTarget(Vec3 point) override { movementVector = point; }
    bool isMoving() const override { return _sprinting; }
    Vec3 getDirectionVector() const override;
    float getTimeToTarget() const override;

    void Move(Vec3 direction, bool sprint);
    void stop(bool removeTarget);

    void setMovementSpeedModifier(float value) { _movementSpeedModifier = value; }
    float getMovementSpeedModifier() const { return _movementSpeedModifier; }
    /// Suspends the steering while gear moves the character. It hides `Component::setEnabled`, which is a switch of its
    /// own, so that a stun that ends in mid-charge does not hand control back.
    void setEnabled(bool on) { _enabled = on; }
    void switchControls() { sprintRequiresDoubleTap = !sprintRequiresDoubleTap; }
    void callUpdate() { onUpdate(); }

    bool controlDisabled = false;

protected:
    void onStart() override;
    void onDisable() override;
    void onUpdate() override;
    virtual void moveTowardsTarget();
    void onLateUpdate() override;

    /// False while the game stands still, the steering is suspended or the character is dead.
    bool canSteer() const;
    void turnToNearestTarget();

    Ref<ThirdPersonCharacter> _controller;
    Ref<AttackHandler> _attackHandler;
    Ref<HealthHandler> _healthHandler;

private:
    void readTouches();
    void readTouch(const Touch& touch);
    void endDrag();
    /// True when an enemy in range or a touchable item took the touch.
    bool touchObjects(const Ray& ray);
    void walkToTouch(const Touch& touch, const Ray& ray);
    bool isDoubleTap(const Touch& touch) const;
    void showIndicator(bool shown);

    float doubleTapTimeThreshold = 0.3f;
    /// A share of the screen's width, along either axis.
    float doubleTapDeltaThreshold = 0.05f;
    /// When none is set, the main camera.
    Ref<Camera> cam;
    int maxTrackedTouches = 5;
    Ref<SceneObject> movementIndicatorPrefab;
    float sprintDragDelay = 0.15f;
    bool sprintRequiresDoubleTap = false;
    bool sprintDisabled = false;
    Ref<SceneObject> joystick;
    float shootingMovementModifier = 1;

    Ref<RigidBody> _rigidBody;
    Ref<JoystickHandler> _joystickHandler;
    Ref<SceneObject> _movementIndicator;
    LayerMask _terrainMask;
    std::optional<int> _dragFingerId;
    float _draggingTime = 0;
    float _lastTap = -1;
    Vec2 _lastTapLocation;
    bool _sprinting = false;
    bool _enabled = true;
    float _movementSpeedModifier = 1;

    Vec3 _facingDirection;
    Ref<SceneObject> _headObject;
    float _headAngle = 0;
    /// The body's rotation before it bent towards an enemy, from which the head turns.
    Quat _headRotation;
    bool _shouldLookAtTarget = false;
};

}  // namespace corvane
