#pragma once

#include "combat/movement/aimed_movement_handler.h"

namespace corvane {

class BulletHandler;

/// Flies straight on past its point, or after the object that it is locked on to. The hero's side flies level.
class LinearMovementHandler : public AimedMovementHandler {
public:
    static void describe(Type<LinearMovementHandler>& type);

    bool hasReachedTarget() const override;
    float getTimeToTarget() const override;

    /// The height to aim at on a target with a collider; 0 for the collider's centre.
    float targetPositionY = 0;

protected:
    void onStart() override;
    void onPhysicsStep() override;
    Vec3 aimPointOn(const Collider& collider) const override;

    /// Sets `direction` for one physics step.
    virtual void steer();

private:
    std::optional<float> distanceToTarget() const;
    void advance();

    Ref<BulletHandler> bh;
};

/// Flies level while it rises or sinks to a set height.
class ConstantYMovementHandler : public LinearMovementHandler {
public:
    static void describe(Type<ConstantYMovementHandler>& type);

    using LinearMovementHandler::setTarget;
    void setTarget(Vec3 point) override;

    float TargetYPos = 0.5f;
    float posApproachSpeed = 1;

private:
    void onPhysicsStep() override;
};

/// Weaves from side to side, in step with all others of its kind. The sway comes on top of the straight flight.
class SineMovementHandler : public LinearMovementHandler {
public:
    static void describe(Type<SineMovementHandler>& type);

    /// In degrees.
    float Amplitude = 60;
    /// Seconds for one sway there and back.
    float Interval = 0.5f;

private:
    void onUpdate() override;
};

}  // namespace corvane
