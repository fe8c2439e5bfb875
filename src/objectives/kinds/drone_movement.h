#pragma once

#include "engine/scene/component.h"

namespace corvane {

class Animator;
class SoundSource;

/// Makes the capture objective beside it a drone. That wanders about in arcs, taking its circle along; once captured it
/// flies up to the camera, shows itself and leaves. Its visible body is the first rigid body below it.
class DroneMovement : public Component {
public:
    static void describe(Type<DroneMovement>& type);

private:
    enum class FlyPhase {
        PAUSE,
        ROTATING_Y_TARGET,
        ROTATING_XZ_TARGET,
        FLYING_TO_TARGET,
        REACH_TARGET,
        REACH_TARGET_FLY
    };

    void onStart() override;
    void onUpdate() override;

    void rest();
    void fly();
    /// Starts a pause, and draws the flight that follows it.
    void pause();
    static float getRandomPos();

    void onObjectiveComplete();
    void enterPhase(FlyPhase phase);
    void leave();
    void brake();
    void turnToCamera();
    void approachCamera();
    void showOff();
    void climbAway();

    /// True once the body faces that way.
    bool turnBody(Vec3 direction, float radiansPerSecond) const;
    /// Gives the distance that is left.
    float moveBody(Vec3 target, float speed) const;
    void lean(float forward, float perSecond);
    void fadeSound() const;

    /// Seconds.
    float pauseTime = 1;
    float flyTime = 4;
    /// Of the area that it roams, and the least length of a flight.
    float sphereRadius = 0;
    /// Degrees a second.
    float minAnglePerTimeUnit = 0;
    float maxAnglePerTimeUnit = 0;

    Ref<SceneObject> body;
    Ref<Animator> _animator;
    Ref<SoundSource> _audioSource;
    Vec3 _initialPosition;
    float _movementForward = 0;

    /// When the current flight began.
    std::optional<float> _timeStamp;
    bool _pause = false;
    Vec3 _targetDir;
    /// The length of the current flight, and its signed rate of turn.
    float _movementDivider = 0;
    float _currentAngle = 0;

    bool _objectiveEnded = false;
    FlyPhase _flyPhase = FlyPhase::PAUSE;
    /// When the current phase began. Showing off counts only from when it faces the camera.
    float _endTimestamp = 0;
};

}  // namespace corvane
