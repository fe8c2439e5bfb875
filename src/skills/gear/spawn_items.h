#pragma once

#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "state/config/pool_ids.h"
#include "state/resetable.h"

namespace corvane {

class HealthHandler;
class Skill;

/// Throws a ring of pooled items out of a gear item, after a time or at its death.
class SpawnItems : public Component, public IResetable {
public:
    static void describe(Type<SpawnItems>& type);

    void activate(Ref<SceneObject> inOwner);
    void reset() override { _isActivated = false; }
    int getCount() const;
    void spawnItems();

private:
    void onStart() override;
    void onUpdate() override;
    void throwItem(PoolIds kind, Vec3 direction);

    /// One kind is drawn for the whole ring.
    std::vector<PoolIds> spawnIds;
    int count = 0;
    float chance = 1;
    float spawnForce = 0;
    /// Seconds from the activation until it bursts and switches its object off.
    float onTimer = 0;
    bool onDeath = false;
    /// The first of these that is set replaces `count` with its value at the owner's level.
    AssetRef<Skill> countIncreaseSkill;
    AssetRef<Skill> MissileCountIncreaseSkill;

    Ref<HealthHandler> _healthHandler;
    Ref<SceneObject> _owner;
    float _startTimeStamp = 0;
    bool _isActivated = false;
};

}  // namespace corvane
