#pragma once

#include <string>

#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "skills/classes/player_class_type.h"

namespace corvane {

class MeshRenderer;
class PlayerClass;
class PlayerShootingHandler;
struct WeaponSpecs;

/// Builds a character's model for its class, and puts the active weapon in its hand.
class PlayerLevelupHandler : public Component {
public:
    static void describe(Type<PlayerLevelupHandler>& type);

    /// Replaces the model and the gun. A class that the hub does not list builds the previous one again.
    void SpawnCorvaneModel(EPlayerClassType classType);
    EPlayerClassType GetClassType() const;
    Ref<SceneObject> getCorvaneModel() const { return corvaneModel; }
    /// What draws the body.
    Ref<MeshRenderer> getMesh() const { return currentMesh; }

private:
    void onCreate() override;

    void buildBody();
    void findHeadAndHand();
    void mountGun();
    void placeWrapper(const WeaponSpecs* row);
    void armShooter(PlayerShootingHandler& shooter, const SceneObject& gun, const WeaponSpecs* row);

    std::string modelPathPrefix = "Prefabs/Characters/";
    bool HideCorvaneModel = false;

    AssetRef<PlayerClass> playerClass;
    Ref<SceneObject> corvaneModel;
    Ref<MeshRenderer> currentMesh;
    /// The bone that carries the gun.
    Ref<SceneObject> weaponHandler;
};

}  // namespace corvane
