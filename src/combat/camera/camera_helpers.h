#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Shakes the level's camera when its object is switched on, or else when it is switched off.
class ShakeCameraFX : public Component {
public:
    static void describe(Type<ShakeCameraFX>& type);

    float shakeTime = 0.25f;
    float shakeAmount = 2;
    bool shakeOnDisable = false;

private:
    void onEnable() override;
    void onDisable() override;

    void shake() const;
};

/// Floats above the hero.
class FollowPlayer : public Component {
public:
    static void describe(Type<FollowPlayer>& type);

private:
    void onUpdate() override;

    float height = 0;
    Ref<SceneObject> _player;
};

/// Sets the picture's quality for this device when its scene loads.
class CameraSettings : public Component {
private:
    void onCreate() override;
};

/// A chase camera that trails its target, and comes closer rather than go through a wall.
class SmoothFollow : public Component {
public:
    static void describe(Type<SmoothFollow>& type);

private:
    void onCreate() override { object().setParent(target); }
    void onPhysicsStep() override;

    Vec3 wantedPosition() const;

    Ref<SceneObject> target;
    float distance = 3;
    float height = 1;
    float damping = 5;
    bool smoothRotation = true;
    float rotationDamping = 10;
    Vec3 targetLookAtOffset;
    float bumperDistanceCheck = 2.5f;
    float bumperCameraHeight = 1;
    Vec3 bumperRayOffset;
};

class SmoothCameraWithBumper : public SmoothFollow {};

}  // namespace corvane
