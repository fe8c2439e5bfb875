#pragma once

#include "engine/scene/component.h"

namespace corvane {

struct FogSpecs;

/// Hands the planet's fog to the shaders, and keeps it centred on the hero.
class FogShaderHelper : public Component {
public:
    static void describe(Type<FogShaderHelper>& type);

    void SetSpecs(const FogSpecs& specs);

    /// What the clearing in the fog follows.
    Ref<SceneObject> player;

private:
    void onUpdate() override { followPlayer(); }
    void followPlayer() const;
};

/// Strips from scenery the triangles that the camera, whose direction is fixed, can never see. Off unless a developer
/// command switches it on.
class BackfaceCullingUtility {
public:
    static void ToggleCullingEnabled();
    static void CullBackFacingTriangles(const SceneObject& object, Vec3 cameraFacing);
};

}  // namespace corvane
