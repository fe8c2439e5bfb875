#pragma once

#include <vector>

#include "engine/render/particles/particle_system.h"
#include "engine/scene/component.h"

namespace corvane {

/// Draws the particles of the system beside it to a point, each arriving as its life ends, whatever the game's clock.
class ParticleAttractor : public Component {
public:
    static void describe(Type<ParticleAttractor>& type);

    /// Particles beyond these are left to fly as they were.
    static constexpr int kMostParticles = 250;

private:
    void onStart() override { _particleSystem = find<ParticleSystem>(); }
    void onLateUpdate() override;

    Ref<SceneObject> _attractorTransform;
    Ref<ParticleSystem> _particleSystem;
};

}  // namespace corvane
