#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

class HealthHandler;
class Image;

/// Brings the robot companion in beside the hero, and back again some time after each death.
class RoboBuddySpawner : public Component {
public:
    static void describe(Type<RoboBuddySpawner>& type);

    /// After `delay` seconds a spawn is due. It then waits for a living hero with open ground around him.
    Routine spawnRoboBuddy(float delay);

private:
    void onStart() override;
    void onUpdate() override;

    void runTimer();
    void spawnRoboBuddy();
    void respawnRoboBuddy();
    Routine activateRoboBuddy(Ref<SceneObject> robot, Vec3 position, float delay);
    Routine hideTimer(float delay);

    float respawnTime = 10;
    /// A template.
    Ref<SceneObject> warpEffect;
    Ref<SceneObject> roboBuddyTimer;
    Ref<Image> roboBuddyTimerFill;

    bool robotIsAvailable = true;
    Ref<HealthHandler> _playerHealthHandler;
    bool _isTimerOn = false;
    float _currentRespawnTime = 0;
    bool _spawnRoboBuddy = false;
};

}  // namespace corvane
