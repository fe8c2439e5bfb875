#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "state/util/scene_singleton.h"

namespace corvane {

struct SessionPlayerGhostData;

/// Brings the bot players of a mission: `GhostController::Instance()`, none in a level without bots.
class GhostController : public SceneSingleton<GhostController> {
public:
    using GhostSpawned = Event<Ref<SceneObject>>;

    static void describe(Type<GhostController>& type);

    /// A new bot of the hero's level, class and gun, with a made-up name, at the hero's side.
    void spawnGhost();
    /// The bot of a record of this mission, at a point.
    void spawnGhost(const SessionPlayerGhostData& record, Vec3 position);
    /// Those that are gone drop out.
    std::vector<Ref<SceneObject>> getSpawnedGhosts() const;

    /// A bot has come into play.
    GhostSpawned GhostSpawnedCallback;

private:
    Routine activateGhost(Ref<SceneObject> ghost);

    /// What a bot is made from: the hero's own template, with a bot's mover and brain.
    Ref<SceneObject> ghostTemplate;
    /// Seconds from the copy to its start.
    float activationDelay = 0.1f;

    std::vector<Ref<SceneObject>> _spawnedGhosts;
};

}  // namespace corvane
