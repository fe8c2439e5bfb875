#include "ui/rendering/vignette_camera_effect.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/describe.h"

namespace corvane {
namespace {

/// The pulse never dims the colour below this share.
constexpr float kWeakestPulse = 0.7f;
/// Seconds of game time to a radian of the pulse.
constexpr float kPulseSeconds = 0.1f;

}  // namespace

void VignetteCameraEffect::describe(Type<VignetteCameraEffect>& type) {
    DESCRIBE_FIELDS(type, intensity, maskSize, maskOfEffect, colorOfTheScreen);
}

void VignetteCameraEffect::onCreate() {
    camera = find<Camera>();
    material = Material::create(Shader::Vignette, Blend::Alpha);
    material->setFloat("_MaskSize", maskSize);
    material->setTexture("_MaskTex", maskOfEffect);
}

void VignetteCameraEffect::onLateUpdate() {
    if (intensity == 0 || !material) return onDisable();
    const Color tint = colorOfTheScreen * colorOfTheScreen.a;
    const float pulse = std::max(kWeakestPulse, std::sin(intensity + Time::now() / kPulseSeconds));
    material->setColor("_ColorItensity", tint * (pulse * intensity));
    camera->postEffect = material;
}

void VignetteCameraEffect::onDisable() {
    // Another effect that the camera was given is left alone.
    if (camera && camera->postEffect.get() == material.get()) camera->postEffect = {};
}

}  // namespace corvane
