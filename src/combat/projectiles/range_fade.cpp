/*
 * Fades the listed parts of a projectile step by step and puts their colours back afterwards. The
 * first fade records each original colour by its index in the list, so fade and restore must be
 * given the same parts in the same order. The record is kept after restore and serves later
 * flights too.
 */
#include "combat/projectiles/range_fade.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"

namespace corvane {

namespace {

constexpr ShaderName kColor = "_Color";
constexpr ShaderName kTintColor = "_TintColor";

Ref<Renderer> rendererOf(const FadeOutComponent& part) {
    if (!part.FadeOutTarget) return {};
    if (part.Type == EFadeOutObjectType::PARTICLE_SYSTEM) return part.FadeOutTarget->find<ParticleSystem>();
    if (part.Type == EFadeOutObjectType::MESH_RENDERER) return part.FadeOutTarget->find<MeshRenderer>();
    return {};
}

std::optional<ShaderName> colorNameOf(const Material& material, EFadeOutObjectType type) {
    // A mesh prefers _Color and falls back to _TintColor; a particle system can only use
    // _TintColor.
    if (type == EFadeOutObjectType::MESH_RENDERER && material.has(kColor)) return kColor;
    if (material.has(kTintColor)) return kTintColor;
    return {};
}

}  // namespace

void FadeOutComponent::describe(corvane::Type<FadeOutComponent>& type) { DESCRIBE_FIELDS(type, FadeOutTarget, Type); }

void RangeFade::fade(std::span<const FadeOutComponent> parts, float lostAlpha) {
    const bool isFirstFade = OriginalAlphaValues.empty();
    if (isFirstFade) OriginalAlphaValues.resize(parts.size());

    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Ref<Renderer> renderer = rendererOf(parts[i]);
        const auto name = renderer ? colorNameOf(*renderer->sharedMaterial(), parts[i].Type) : std::nullopt;
        if (!name) continue;

        const AssetRef<Material> material = renderer->material();
        const Color color = material->getColor(*name);
        // Saved on the first call alone, since later calls read a colour that is already faded.
        // Skipped parts keep an empty entry, which restore passes over.
        if (isFirstFade) OriginalAlphaValues[i] = {*name, color};
        material->setColor(*name, color.withAlpha(std::max(color.a - lostAlpha, 0.0f)));
    }
}

void RangeFade::restore(std::span<const FadeOutComponent> parts) const {
    // The sizes differ when parts are listed but nothing has been faded yet, so there is nothing
    // to put back.
    if (OriginalAlphaValues.size() != parts.size()) return;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Ref<Renderer> renderer = rendererOf(parts[i]);
        const std::optional<OriginalAlphaValue>& original = OriginalAlphaValues[i];
        if (renderer && original) renderer->material()->setColor(original->Parameter, original->Value);
    }
}

}  // namespace corvane
