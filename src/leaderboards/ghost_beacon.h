#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace corvane {

struct SessionPlayerGhostData;

/// The pod that drops a bot player of the session: it falls from the sky, and the bot steps out where it lands.
class GhostBeacon : public Component {
public:
    static void describe(Type<GhostBeacon>& type);

    /// Starts the fall.
    void setGhostInfo(std::shared_ptr<SessionPlayerGhostData> record);

private:
    void onUpdate() override;
    void land();
    Routine releaseGhost();

    /// Templates.
    Ref<SceneObject> collisionEffect;
    Ref<SceneObject> warpEffect;
    Ref<SceneObject> trail;
    float beaconSpeed = 14;
    /// Seconds from the landing to the bot, and from the bot to the pod's leaving.
    float spawnDelay = 0.85f;
    float lingerSeconds = 2;

    std::shared_ptr<SessionPlayerGhostData> _ghostData;
    bool _landed = false;
};

}  // namespace corvane
