#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/enum.h"
#include "engine/render/shader_values.h"
#include "engine/scene/scene_object.h"

namespace corvane {

/// Skinned meshes never fade.
CORVANE_ENUM(EFadeOutObjectType, PARTICLE_SYSTEM, MESH_RENDERER, SKINNED_MESH_RENDERER);

/// A part of a projectile that fades. A mesh's material needs "_Color" or "_TintColor", that of particles the latter.
struct FadeOutComponent {
    static void describe(corvane::Type<FadeOutComponent>& type);

    Ref<SceneObject> FadeOutTarget;
    EFadeOutObjectType Type = EFadeOutObjectType::PARTICLE_SYSTEM;
};

/// Fades the parts of a pooled projectile, and gives them their colours back for its next flight.
class RangeFade {
public:
    void fade(std::span<const FadeOutComponent> parts, float lostAlpha);
    void restore(std::span<const FadeOutComponent> parts) const;

private:
    struct OriginalAlphaValue {
        ShaderName Parameter;
        Color Value;
    };

    /// One for each part, recorded at the first fade.
    std::vector<std::optional<OriginalAlphaValue>> OriginalAlphaValues;
};

}  // namespace corvane
