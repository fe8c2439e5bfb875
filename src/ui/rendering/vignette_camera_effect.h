#pragma once

#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace corvane {

class Camera;

/// A coloured, pulsing edge over the picture of the camera beside it. At intensity 0 it draws nothing.
class VignetteCameraEffect : public Component {
public:
    static void describe(Type<VignetteCameraEffect>& type);

    float intensity = 0;

private:
    void onCreate() override;
    void onLateUpdate() override;
    void onDisable() override;

    /// How much of the middle stays clear.
    float maskSize = 0.35f;
    /// Optional.
    AssetRef<Texture> maskOfEffect;
    Color colorOfTheScreen = Color::red();
    AssetRef<Material> material;
    Ref<Camera> camera;
};

}  // namespace corvane
