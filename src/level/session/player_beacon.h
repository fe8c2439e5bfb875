#pragma once

#include "combat/controls/touchable_item.h"
#include "engine/scene/component.h"

namespace corvane {

class CameraFollow;
class HealthHandler;
class LevelController;

/// The drop pod. It falls, lets the hero out, and takes him away again once the return objective allows it.
class PlayerBeacon : public Component, public ITouchableItem {
public:
    static void describe(Type<PlayerBeacon>& type);

    void setAllowLeaving(bool allow) { _allowLeaving = allow; }
    bool isLeavingAllowed() const { return _allowLeaving; }
    /// The hero has stepped in.
    void setLeaving(bool leaving) { _isLeaving = leaving; }
    bool isLeaving() const { return _isLeaving; }

    /// Sends the hero here, if he may leave.
    bool touched() override;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void land();
    void awaitHero();
    Routine lowerShaking();
    void shakeCamera(float amount);
    Routine activateWarp();
    Routine activatePlayer();
    Routine teleportPush(float delay);

    Ref<SceneObject> player;
    /// Templates.
    Ref<SceneObject> collisionEffect;
    Ref<SceneObject> warpEffect;
    Ref<SceneObject> trail;
    Ref<CameraFollow> cameraScript;
    Ref<LevelController> levelController;
    /// Seconds after the landing.
    float activatePlayerDelay = 1;
    float activateWarpDelay = 0.5f;
    float beaconSpeed = 20;
    /// No pod is seen or heard: the hero just appears.
    bool HidePlayerBeacon = false;

    Ref<HealthHandler> _playerHealthHandler;
    bool _playerSpawned = false;
    bool _allowLeaving = false;
    bool _isLeaving = false;
};

}  // namespace corvane
