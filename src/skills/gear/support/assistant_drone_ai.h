#pragma once

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class CollectibleHandler;
class PlayerSpawned;
class Skill;
class TargetChaseHandler;

/// A drone that keeps near its owner, gathers pickups, and once a second zaps the nearest enemy with a fan of bolts.
class AssistantDroneAI : public Component {
public:
    static void describe(Type<AssistantDroneAI>& type);

private:
    void onCreate() override;
    void onEnable() override { start(think()); }
    void onUpdate() override;

    Routine think();
    Ref<CollectibleHandler> findCollectible() const;
    void chooseDestination();
    void rotateMesh();
    void generateElectricDischarge(const SceneObject& target, int count);

    /// The part that tumbles.
    Ref<SceneObject> ModelTransform;
    AssetRef<Skill> DroneSkill;

    Ref<TargetChaseHandler> targetChaseHandler;
    Ref<PlayerSpawned> playerSpawned;
    /// Of one bolt.
    float damage = 0;
};

}  // namespace corvane
