#pragma once

#include <string>
#include <vector>

#include "state/persistent.h"

namespace corvane {

class ParticleSystem;

/// For developers: gathers, over the whole run, every particle system seen with a sub-emitter, as a list of labels
/// that say where each came from. It searches the scene every frame, so it belongs in development builds only.
class SubemitterParticleDetector : public Persistent<SubemitterParticleDetector> {
public:
    /// The names from the top of the scene down to it, joined by "/".
    static std::string GetPath(const SceneObject& transform);

    const std::vector<std::string>& labels() const { return subemitterStrings; }

private:
    void onUpdate() override;
    static std::string labelOf(const ParticleSystem& system);

    std::vector<Ref<ParticleSystem>> subemitterParticles;
    std::vector<Ref<ParticleSystem>> particleSystems;
    std::vector<std::string> subemitterStrings;
};

}  // namespace corvane
