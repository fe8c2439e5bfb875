/*
 * Scans the particle systems each frame and records each one with a sub-emitter once, adding its
 * label unless the same text is already listed. A label is the scene and path, or the bare name
 * and a marker for a copy.
 */
#include "ui/effects/subemitter_particle_detector.h"

#include "engine/core/lists.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/scenes.h"

namespace corvane {
namespace {

constexpr std::string_view kCopySuffix = "(Clone)";
constexpr std::string_view kTemplateMarker = " (from a template)";

}  // namespace

std::string SubemitterParticleDetector::GetPath(const SceneObject& transform) {
    std::string path = transform.name();
    // Walks upwards and prepends, so a Spark under Fx under Root gives "Root/Fx/Spark".
    for (Ref<SceneObject> above = transform.parent(); above; above = above->parent()) path = above->name() + "/" + path;
    return path;
}

std::string SubemitterParticleDetector::labelOf(const ParticleSystem& system) {
    const std::string& name = system.object().name();
    if (name.ends_with(kCopySuffix)) return name + std::string(kTemplateMarker);
    return Scenes::active() + "/" + GetPath(system.object());
}

void SubemitterParticleDetector::onUpdate() {
    particleSystems = findEvery<ParticleSystem>();
    for (const Ref<ParticleSystem>& system : particleSystems) {
        if (!system->subEmitter || contains(subemitterParticles, system)) continue;
        subemitterParticles.push_back(system);
        std::string label = labelOf(*system);
        // Several systems can share a label, so this list may be shorter than
        // `subemitterParticles`.
        if (!contains(subemitterStrings, label)) subemitterStrings.push_back(std::move(label));
    }
}

}  // namespace corvane
