#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Sways its object about the place where it started, on game time.
class SineMovement : public Component {
public:
    static void describe(Type<SineMovement>& type);

    /// Takes the present position for the centre.
    void ResetInitialPosition() { initialPosition = object().localPosition(); }
    void Pause() { isPaused = true; }
    void UnPause() { isPaused = false; }
    /// For a sway that code adds.
    void SetSway(Vec3 maxPositionOffset, float sinePeriod, float timeOffset) {
        MaxPositionOffset = maxPositionOffset;
        SinePeroid = sinePeriod;
        TimeOffset = timeOffset;
    }

private:
    void onEnable() override;
    void onStart() override { ResetInitialPosition(); }
    void onUpdate() override;

    Vec3 MaxPositionOffset;
    /// Seconds.
    float SinePeroid = 1;
    float TimeOffset = 0;

    Vec3 initialPosition;
    bool isPaused = false;
    float time = 0;
};

/// Rocks its object about the rotation that it started with, on game time.
class SineRotation : public Component {
public:
    static void describe(Type<SineRotation>& type);

    Vec3 MaxRotationOffset;
    float SinePeroid = 1;

private:
    void onStart() override { initialRotation = object().localEulerAngles(); }
    void onUpdate() override;

    Vec3 initialRotation;
};

/// Swings its object sideways and turns it back towards the middle, as a camera that circles its subject.
class RotateAroundObject : public Component {
public:
    static void describe(Type<RotateAroundObject>& type);

private:
    void onCreate() override;
    void onUpdate() override;

    float rotationSpeed = 0;
    float maxRotation = 0;
    float translationSpeed = 0;
    float maxTranslation = 0;

    Vec3 cachedRot;
    Vec3 cachedPos;
};

}  // namespace corvane
