#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

class ShootingHandler;

/// Gives the robot companion the model, size and gun that go with the hero's class.
class RobotLevelupHandler : public Component {
public:
    static void describe(Type<RobotLevelupHandler>& type);

private:
    void onCreate() override;
    void SpawnRobotModel();

    /// The folder of the models. Each has a part with "Head" in its name, whose children are the barrels.
    std::string pathToRobotModel = "Prefabs/Skills/Friend/";
    float LightClassScaleMultiplier = 1;
    float StandardClassScaleMultiplier = 1;
    float HeavyClassScaleMultiplier = 1;

    Vec3 DefaultScale = Vec3::one();
    /// The robot itself, so that every robot wears its own model.
    Ref<SceneObject> parentObject;
    Ref<SceneObject> robotModel;
    Ref<SceneObject> robotHead;
    std::string modelName;
    int nrOfBarrels = 2;
    Ref<ShootingHandler> robotShootingHandler;
};

}  // namespace corvane
