#pragma once

#include "enemies/boss/boss_action.h"

namespace corvane {

/// Calls a drone that heals the boss, unless it is there already. It is the same drone every time.
class SpawnHealingDroneAction : public BossAction {
public:
    static void describe(Type<SpawnHealingDroneAction>& type);

private:
    void onStart() override;
    void callDrone();

    Ref<SceneObject> TeleportEffect;
    Ref<SceneObject> DroneTemplate;
    Ref<SceneObject> drone;
};

}  // namespace corvane
